#pragma once

#include <string_view>

namespace zilmarin::analysis {

// How a message shorter than its block was filled up. A text is read as the
// message (scored by the language model) followed by its fill (scored by one of
// these), with the boundary wherever the two together score best.
enum class PaddingKind {
    kProgramFill,  // this program's fill: draws from its filler alphabet, "к" twice as likely
    kOwnLetters,   // letters drawn from the text's own letters, as other tools and clerks pad
    kNullLetter,   // one letter repeated, as "X"
};

// "program", "own-letters" or "null-letter", for reports.
std::string_view PaddingName(PaddingKind kind);

}  // namespace zilmarin::analysis
