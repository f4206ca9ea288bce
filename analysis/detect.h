#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/alphabet.h"

namespace zilmarin::analysis {

// Russian when the text has at least as many Cyrillic letters as Latin ones,
// English otherwise. A short English message filled up with the Cyrillic filler
// characters may be taken for Russian: the language can then be given.
Language DetectLanguage(std::u16string_view text);

// The languages worth trying on a cryptogram, likeliest first: the detected
// one, then the other when its script has a fair number of letters too (an
// English message filled up with Cyrillic characters).
std::vector<Language> CandidateLanguages(std::u16string_view text);

// The largest N from 2 to 15 whose block of 4N² divides the length, or nothing
// when none does. A length may fit several (144 is one block of N = 6, four of
// N = 3 or nine of N = 2); the solver tries them all, this one first.
std::optional<int> SizeForCryptogramLength(std::size_t length);

}  // namespace zilmarin::analysis
