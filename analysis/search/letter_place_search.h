#pragma once

#include <cstdint>
#include <stop_token>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/search/letter_mistakes.h"
#include "grille/convention.h"

// The first look at a cryptogram a letter or two short of whole blocks, or
// over: annealing that moves the places of the mistake as it turns the orbits.
// Moving the place of a letter left out by one swaps two cells of the
// cryptogram mended there (one, for a letter over), so a move of the place is
// rescored from the few windows that read those cells, as a turn is.
namespace zilmarin::analysis {

struct PlacedStencil {
    std::vector<std::uint8_t> turns;
    MistakePlaces places;  // as Repaired takes them
    std::int64_t score = 0;
};

// Runs from several first places in parallel, on up to `threads` threads;
// the best found. `off`: −1 or −2 for letters missing, +1 or +2 for extra;
// with `row`, minus the side: a row of the board left out, moved row by row.
PlacedStencil SearchWithPlace(const LanguageModel& model, const GrilleConvention& convention,
                              std::u16string_view cryptogram, int off, bool row, int threads,
                              std::uint64_t seed, std::stop_token stop);

}  // namespace zilmarin::analysis
