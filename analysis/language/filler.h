#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

// A message shorter than its blocks is filled up with characters drawn
// uniformly from the filler alphabet. Such characters read as nonsense in any
// order, so every arrangement of them costs the search about the same, but the
// model scores them far below text and with a large spread: their noise
// drowns the message's signal. The search therefore scores a window by
// whichever is likelier, the model or the filler draw of its last character,
// so that filler costs one flat price wherever it lies.
std::vector<std::int16_t> FillerTolerantTable(const LanguageModel& model,
                                              std::u16string_view alphabet);

// Which of this program's two fills a cryptogram holds: the Russian
// interface's (Cyrillic letters and digits, the command line's too) or the
// English interface's (Latin letters and digits). The Latin one when the
// digits bring Latin letters of their own share and the Cyrillic letters are
// too few to be the other fill, or read as a Russian message (the Cyrillic fill
// never writes "а", "й", "ы", "ь", "х", "ъ" or a capital but "А", which make
// about a sixth of Russian letters). Else the Cyrillic one, as before the
// English interface had a fill of its own.
std::u16string_view ProgramFillAlphabet(std::u16string_view cryptogram);

// How many characters of fill a digit stands for: the alphabet's size over
// its digits (3.9 for the Cyrillic fill, 3.6 for the Latin one).
double FillPerDigit(std::u16string_view alphabet);

// Whether a good part of the cryptogram may be filler: ten of the filler
// alphabet's characters are digits, so its digits tell roughly how much of
// it there is. True when that comes to 15 % of the characters or more.
bool MayHoldFiller(std::u16string_view cryptogram);

// The length of the text up to its last character that the filler alphabet
// lacks (a space, punctuation, most capitals, "а", "й", a Latin letter, ...): the
// fill of a short message lies after it. The whole length when there is none.
std::size_t MessageLength(std::u16string_view text, std::u16string_view alphabet = kFillerAlphabet);
// Where the message of a text whose fill comes first begins: at its first
// character that the filler alphabet lacks; 0 when there is none.
std::size_t MessageStart(std::u16string_view text, std::u16string_view alphabet = kFillerAlphabet);

// The log-probability, in model units, that the fill drew these characters
// (each of the filler alphabet's characters has its share of the draws).
std::int64_t FillUnits(std::u16string_view fill, std::u16string_view alphabet = kFillerAlphabet);

}  // namespace zilmarin::analysis
