#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/shared/known_words.h"

namespace zilmarin::analysis {

// A transposition keeps the cryptogram's characters: a crib needs every one of
// its characters there, as often as it has them. The first crib that cannot fit
// any stencil, or nothing.
std::optional<std::u16string> CribThatCannotFit(std::u16string_view cryptogram, const Cribs& cribs);

// The quadgram table with every window of four of a crib raised to a likely
// one and beyond, so that the search is drawn to stencils whose text holds it.
std::vector<std::int16_t> CribTable(const LanguageModel& model, std::span<const std::int16_t> table,
                                    const Cribs& cribs);

// Whether the text holds every crib, and begins with the known start.
bool HoldsCribs(std::u16string_view text, const Cribs& cribs);

// What the known words tell of a key, in bits, when a message of `length`
// holds them: a wrong stencil spells a word of letters of probabilities p_i at
// one of its places by chance p_1 · p_2 ⋯, so a word held tells −Σ log2 p_i
// less log2 of the places it could be at; a known start has one place.
double CribBits(const LanguageModel& model, const Cribs& cribs, std::size_t length);

// The known start, when the text does not begin with it, then each crib it lacks.
std::vector<std::u16string> MissingCribs(std::u16string_view text, const Cribs& cribs);

}  // namespace zilmarin::analysis
