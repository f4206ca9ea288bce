#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include "analysis/search/search_state.h"

namespace zilmarin::analysis {

// The search rates stencils by quadgrams over the passes' ring; the answer is
// then read with longer contexts, the real boundaries between the chunks, the
// fill and the case. Near the answer the two can disagree: a rare letter of a
// short message read as fill ("Moa," for "Moab,") costs the quadgrams less
// than the letters around it gain. This climbs from the answer by the final
// reading's own score, over single-orbit moves and pairs of them.
//
// Every pair cannot be read in time, so the moves are ranked by the search's
// own change of score (`state`, which the climb leaves at the answer) and the
// best `moves_read` of them are read each round, and each pair among them with
// a third move; the best that reads better is taken, until none does.
struct ReadingClimb {
    // The final reading's score of a stencil's turns; higher is better.
    std::function<std::int64_t(std::span<const std::uint8_t>)> score;
    int moves_read = 240;
    int max_rounds = 24;
    // Each pair read is read again with the third orbit's move that gains the
    // search most after it.
    bool triples = true;
    // The climb keeps what it has reached by then.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

struct ClimbedReading {
    std::vector<std::uint8_t> turns;
    std::int64_t score = 0;  // ReadingClimb::score of the turns
};

ClimbedReading ClimbByReading(const ReadingClimb& climb, StencilSearchState& state,
                              std::span<const std::uint8_t> turns, std::stop_token stop);

}  // namespace zilmarin::analysis
