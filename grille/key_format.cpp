#include "grille/key_format.h"

#include "grille/key_size.h"
#include "grille/marks.h"

namespace zilmarin {

bool IsKeyWhiteSpace(char16_t ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'\v' || ch == u'\f' ||
           ch == u'\u00A0' || ch == u'\u2028' || ch == u'\u2029';
}

char32_t CodePointAt(std::u16string_view text, std::size_t index) {
    const char16_t unit = text[index];
    if (unit >= 0xD800 && unit < 0xDC00 && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
        text[index + 1] < 0xE000) {
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
               (static_cast<char32_t>(text[index + 1]) - 0xDC00);
    }
    return unit;
}

char16_t KeyDigitOfCell(std::u16string_view cell_text) {
    return cell_text == kOpaqueMark ? u'0' : u'1';
}

std::u16string KeyText(const Stencil& stencil) {
    std::u16string key;
    key.reserve(stencil.holes.size());
    for (const std::uint8_t hole : stencil.holes) {
        key += hole != 0 ? u'1' : u'0';
    }
    return key;
}

std::u16string KeyGrid(const Stencil& stencil) {
    const std::u16string key = KeyText(stencil);
    const auto side = static_cast<std::size_t>(stencil.Side());
    std::u16string grid;
    for (std::size_t start = 0; start < key.size(); start += side) {
        grid.append(key, start, side);
        grid += u'\n';
    }
    return grid;
}

KeyDigits ReadKeyDigits(std::u16string_view text) {
    KeyDigits digits;
    digits.holes.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char16_t ch = text[index];
        if (ch == u'0' || ch == u'1') {
            digits.holes.push_back(ch == u'1' ? 1 : 0);
        } else if (!IsKeyWhiteSpace(ch)) {
            digits.bad_character = index;
            return digits;
        }
    }
    return digits;
}

KeyReading ParseKey(std::u16string_view text) {
    KeyDigits digits = ReadKeyDigits(text);
    if (const std::optional<std::size_t> bad = digits.bad_character) {
        return {std::nullopt,
                {KeyProblem::Kind::kBadCharacter, CodePointAt(text, *bad), *bad + 1, 0}};
    }
    const std::optional<int> size = AcceptedGrilleSize(digits.holes.size());
    if (!size) {
        return {std::nullopt, {KeyProblem::Kind::kWrongLength, 0, 0, digits.holes.size()}};
    }
    return {Stencil{2 * *size, std::move(digits.holes)}, {}};
}

}  // namespace zilmarin
