#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "analysis/alphabet.h"

namespace zilmarin::analysis {

// Russian when the text has at least as many Cyrillic letters as Latin ones,
// English otherwise. A short English message filled up with the Cyrillic filler
// characters may be taken for Russian: the language can then be given.
Language DetectLanguage(std::u16string_view text);

// The N of a cryptogram of `length` code units: the largest N from 2 to 15 whose
// block of 4N² divides the length (a cryptogram of 144 could be one 12 × 12
// block or four 6 × 6 ones; one block of the larger grille is taken). Nothing
// when no N fits.
std::optional<int> SizeForCryptogramLength(std::size_t length);

}  // namespace zilmarin::analysis
