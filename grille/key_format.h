#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grille/stencil.h"

namespace zilmarin {

// The key digit of a board cell as it lies: "0" for a cell covered by the opaque
// mark, "1" for any other.
char16_t KeyDigitOfCell(std::u16string_view cell_text);

// The key of a stencil: side² characters "1" (hole) and "0" (covered), row by
// row; 4N² for the window's grille.
std::u16string KeyText(const Stencil& stencil);

// The same as a line of digits for each row, each line ended by "\n".
std::u16string KeyGrid(const Stencil& stencil);

// Why a text is no key. Positions count code units of the text from 1.
struct KeyProblem {
    enum class Kind {
        kBadCharacter,  // `character` at `position` is neither a digit 0/1 nor white space
        kWrongLength,   // `digits` is not 4N² for an N from 2 to 15
    };
    Kind kind = Kind::kWrongLength;
    char32_t character = 0;
    std::size_t position = 0;
    std::size_t digits = 0;
};

struct KeyReading {
    std::optional<Stencil> stencil;
    KeyProblem problem;
};

// White space between a key's digits (line breaks and no-break spaces too),
// which every key reader ignores.
bool IsKeyWhiteSpace(char16_t ch);

// The character at a code unit of the text, a surrogate pair read whole, for
// naming a bad one in a message.
char32_t CodePointAt(std::u16string_view text, std::size_t index);

// The holes of a text of the digits "1" and "0", white space between them
// ignored; or where (from 0) the first other character stands.
struct KeyDigits {
    std::vector<std::uint8_t> holes;
    std::optional<std::size_t> bad_character;
};
KeyDigits ReadKeyDigits(std::u16string_view text);

// Reads a key written in any layout: white space and line breaks between the
// digits are ignored, so one line of 4N² digits and 2N lines of 2N read alike.
// The stencil may be any pattern of holes; FindOrbitFault tells a turning grille.
KeyReading ParseKey(std::u16string_view text);

}  // namespace zilmarin
