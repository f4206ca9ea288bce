#pragma once

#include <cstdint>
#include <stop_token>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis {

struct ExhaustiveOutcome {
    std::vector<std::uint8_t> turns;
    // The other finalists, the likeliest first: alternatives to look at.
    std::vector<std::vector<std::uint8_t>> runners_up;
    bool stopped = false;
};

// Scores every turning grille of size N (4^(N²) of them, a quarter of them
// once each since quarter turns score alike on the ring): 256 for N = 2,
// 262 144 for N = 3. The few best on the ring are scored again as real texts in
// their best order, which picks the winner.
ExhaustiveOutcome SearchEveryStencil(const LanguageModel& model, int size,
                                     std::u16string_view cryptogram, std::stop_token stop);

}  // namespace zilmarin::analysis
