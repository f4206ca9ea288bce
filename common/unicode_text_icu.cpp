// The Unicode facts of common/unicode_text.h from ICU.
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include "common/unicode_text.h"

namespace zilmarin {

std::u16string ComposedText(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    const auto* source = reinterpret_cast<const UChar*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    if (U_FAILURE(status) || unorm2_isNormalized(nfc, source, length, &status) != 0) {
        return std::u16string(text);
    }
    // Composition never makes a text longer than three times its length.
    std::u16string composed(text.size() * 3, u'\0');
    status = U_ZERO_ERROR;
    const int32_t written =
        unorm2_normalize(nfc, source, length, reinterpret_cast<UChar*>(composed.data()),
                         static_cast<int32_t>(composed.size()), &status);
    if (U_FAILURE(status)) {
        return std::u16string(text);
    }
    composed.resize(static_cast<std::size_t>(written));
    return composed;
}

CharacterClass ClassOf(char32_t code_point) {
    switch (u_charType(static_cast<UChar32>(code_point))) {
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_COMBINING_SPACING_MARK:
            return CharacterClass::kMark;
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return CharacterClass::kInvisible;
        case U_UNASSIGNED:
            return CharacterClass::kUnassigned;
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
            return CharacterClass::kPrivate;
        default:
            return CharacterClass::kWritten;
    }
}

}  // namespace zilmarin
