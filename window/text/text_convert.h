#pragma once

#include <QString>
#include <string>

#include "common/quoting.h"

namespace zilmarin {

// Both sides are UTF-16: code units cross unchanged, lone surrogates included.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
inline std::u16string ToU16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A text the user gave, as every message quotes it (common/quoting.h).
inline QString Quoted(const QString& text) {
    return ToQString(QuotedUnits(ToU16(text)));
}

}  // namespace zilmarin
