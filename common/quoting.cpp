#include "common/quoting.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/utf8.h"

namespace zilmarin {

namespace {

// A text to quote: its code units, and which of them stand for a byte that
// was no UTF-8 (that unit is the byte's value).
struct Quoted {
    std::u16string_view units;
    const std::vector<bool>* raw_bytes = nullptr;

    bool RawByte(std::size_t at) const { return raw_bytes != nullptr && (*raw_bytes)[at]; }
};

void AppendCode(const char* format, unsigned value, std::u16string& shown) {
    char code[12];
    std::snprintf(code, sizeof code, format, value);
    for (const char* c = code; *c != '\0'; ++c) {
        shown += static_cast<char16_t>(*c);
    }
}

bool IsHighHalf(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowHalf(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Half of a character that a transposition split from its other half: no
// terminal or font can show it.
bool IsLoneHalf(std::u16string_view units, std::size_t at) {
    const char16_t unit = units[at];
    if (IsHighHalf(unit)) {
        return at + 1 == units.size() || !IsLowHalf(units[at + 1]);
    }
    return IsLowHalf(unit) && (at == 0 || !IsHighHalf(units[at - 1]));
}

void AppendShown(const Quoted& text, std::size_t from, std::size_t to, std::u16string& shown) {
    for (std::size_t at = from; at < to; ++at) {
        const char16_t unit = text.units[at];
        if (text.RawByte(at) || (ActsRatherThanShows(unit) && unit < 0x100)) {
            AppendCode("\\x%02x", unit, shown);
        } else if (ActsRatherThanShows(unit) || IsLoneHalf(text.units, at)) {
            AppendCode("\\u%04X", unit, shown);
        } else {
            shown += unit;
        }
    }
}

// Where a cut at `at` keeps a character outside the Basic Multilingual Plane
// whole.
std::size_t CharacterBoundary(std::u16string_view text, std::size_t at) {
    const bool inside_pair =
        at > 0 && at < text.size() && IsLowHalf(text[at]) && IsHighHalf(text[at - 1]);
    return inside_pair ? at - 1 : at;
}

std::u16string Shown(const Quoted& text, bool excerpt = true) {
    const std::size_t size = text.units.size();
    std::u16string shown;
    if (!excerpt || size <= kWholeQuote) {
        AppendShown(text, 0, size, shown);
        return shown;
    }
    AppendShown(text, 0, CharacterBoundary(text.units, kExcerptStart), shown);
    shown += u'…';
    AppendShown(text, CharacterBoundary(text.units, size - kExcerptEnd), size, shown);
    return shown;
}

// The bytes that a character starting with `lead` takes in UTF-8, or 1 for a
// byte that starts none (the codec then refuses it).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

bool ActsRatherThanShows(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069) || unit == 0x200E || unit == 0x200F;
}

std::u16string QuotedUnits(std::u16string_view text) {
    return Shown(Quoted{text});
}

std::string QuotedText(std::u16string_view text) {
    return EncodeUtf8(QuotedUnits(text));
}

namespace {

// Character by character through the one codec, so that what it reads is
// shown as it reads it, and in one pass however many bytes are bad.
std::string ShownBytes(std::string_view bytes, bool excerpt) {
    std::u16string units;
    std::vector<bool> raw_bytes;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(bytes[at])), bytes.size() - at);
        const Utf8Decoding character = DecodeUtf8(bytes.substr(at, length));
        if (character.bad_byte_offset) {
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]));
            raw_bytes.push_back(true);
            ++at;
            continue;
        }
        units += character.text;
        raw_bytes.resize(units.size(), false);
        at += length;
    }
    return EncodeUtf8(Shown(Quoted{units, &raw_bytes}, excerpt));
}

}  // namespace

std::string QuotedBytes(std::string_view bytes) {
    return ShownBytes(bytes, /*excerpt=*/true);
}

std::string SafeLine(std::string_view line) {
    return ShownBytes(line, /*excerpt=*/false);
}

}  // namespace zilmarin
