#pragma once

#include <string>
#include <string_view>

namespace zilmarin {

// What the classroom needs to know of Unicode to take a teacher's text, from a
// library that keeps up with the standard rather than tables of our own: ICU
// in the programs, and on the page the browser's own normalisation and
// character classes, since the page's compiler cannot link the system's ICU.

// The text in Normalization Form C: an accent written as a letter and a
// combining mark becomes the one accented letter a student types.
std::u16string ComposedText(std::u16string_view text);

// What a character is, as far as a cell of the board is concerned.
enum class CharacterClass {
    kWritten,     // a letter, digit, sign or space: one cell holds it
    kMark,        // a combining mark left over: it belongs on another letter
    kInvisible,   // a control, a format character (direction, zero width), a
                  // line or paragraph separator: it would make an empty cell
    kUnassigned,  // not a character (unassigned, a noncharacter such as U+FFFF)
    kPrivate,     // private use or a surrogate half: no one knows what it shows
};
CharacterClass ClassOf(char32_t code_point);

}  // namespace zilmarin
