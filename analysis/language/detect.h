#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"

namespace zilmarin::analysis {

// Russian when the text has at least as many Cyrillic letters as Latin ones,
// else the Latin language its letters mark (MarkedLatinLanguage), else English.
// A short English message filled up with the Cyrillic filler characters may be
// taken for Russian: the language can then be given.
Language DetectLanguage(std::u16string_view text);

// The Latin language whose own accented letters the text shows: German for
// ä, ö, ü and ß, French for é, è, ê, ë, à, â, ç, î, ï, ô, û, ù, œ and ÿ. They must
// be at least two and one Latin letter in two hundred (a "café" in English
// prose is no sign); nothing when neither language's letters do, or both
// equally.
std::optional<Language> MarkedLatinLanguage(std::u16string_view text);

// The languages worth trying on a cryptogram, likeliest first: those of the
// script with more letters (Russian, or every Latin language, the marked one
// first), then those of the other script when it has a fair number of letters
// too (an English message filled up with Cyrillic characters).
std::vector<Language> CandidateLanguages(std::u16string_view text);

// Letters only, as historical cryptograms were written: no word space or "_"
// at all, and at most one character in fifty that is no letter.
bool LooksLettersOnly(std::u16string_view text);

// The largest N from 2 to 15 whose block of 4N² divides the length, or nothing
// when none does. A length may fit several (144 is one block of N = 6, four of
// N = 3 or nine of N = 2); the solver tries them all, this one first.
std::optional<int> SizeForCryptogramLength(std::size_t length);

}  // namespace zilmarin::analysis
