#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/search/reading_climb.h"
#include "analysis/search/search_state.h"
#include "analysis/shared/solve_options.h"
#include "grille/convention.h"

// The search's answer climbed once more by how its text reads.
namespace zilmarin::analysis {

// What every climb of one convention's search reads by: the model, the
// convention, the blocks searched (`state` searches them), their padding and
// the solve's options (its known turns and words).
struct ReadingPolish {
    const LanguageModel& model;
    const GrilleConvention& convention;
    std::u16string_view searched;
    const std::optional<PaddingModel>& padding;
    const SolveOptions& options;
};

// The answer's turns climbed by the final reading's score (ClimbByReading),
// each known word its text holds counted as a strong likelihood: for a
// cryptogram of one block, whose reading is quick.
ClimbedReading PolishByReading(const ReadingPolish& polish, StencilSearchState& state,
                               std::span<const std::uint8_t> turns, std::stop_token stop,
                               std::chrono::steady_clock::time_point deadline);

// Each of `starts` (the search's answer first, then other restarts' outcomes)
// climbed by PolishByReading, within the time limit counted from `solve_start`
// (or a moment, when the search used it all): the best read, and the index of
// the start it came from.
struct BestReading {
    ClimbedReading climbed;
    std::size_t start = 0;
};
BestReading ClimbEachByReading(const ReadingPolish& polish, StencilSearchState& state,
                               const std::vector<std::vector<std::uint8_t>>& starts,
                               std::stop_token stop,
                               std::chrono::steady_clock::time_point solve_start);

}  // namespace zilmarin::analysis
