#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "analysis/search/random.h"
#include "analysis/search/search_state.h"
#include "grille/convention.h"

namespace zilmarin::analysis {

// One run of simulated annealing: from a random stencil, the temperature falls
// geometrically from `start` to `end` (in model units) over `moves` proposed
// moves, each turning one orbit to one of its three other places; the best state
// met is then polished by hill climbing over every single-orbit move.
struct AnnealingPlan {
    double start_temperature = 0;
    double end_temperature = 0;
    std::int64_t moves = 0;
    // While annealing, the message is read as at least this many characters,
    // and a pass at the least: what the block's marks tell of its length. The
    // boundary is free again for the final climb.
    int shortest_message = 0;
};

struct AnnealingOutcome {
    std::vector<std::uint8_t> turns;
    std::int64_t score = 0;
    bool stopped = false;  // the stop token ended it early
};

// Called when the run's best state has improved, checked every few thousand
// moves; it may look at the state but must not change it.
using ImprovementHook =
    std::function<void(const std::vector<std::uint8_t>& turns, std::int64_t score)>;

AnnealingOutcome Anneal(StencilSearchState& state, SearchRandom& random, const AnnealingPlan& plan,
                        std::stop_token stop, const ImprovementHook& on_improvement);

// Hill climbing to a state that no single-orbit move improves.
void ClimbToLocalBest(StencilSearchState& state, std::stop_token stop);

// Hill climbing over moves of two orbits at once, then single ones, until
// neither improves: it frees a letter of the message caught in its fill (and
// one of the fill in the message), which no single move can trade.
void ClimbByPairs(StencilSearchState& state, std::stop_token stop);

// The plan used for a grille of size N and a cryptogram of `blocks` blocks.
AnnealingPlan DefaultPlan(int size, int blocks);

// DefaultPlan for the convention's orbits (the same plan for an even side).
AnnealingPlan PlanUnder(const GrilleConvention& convention, int blocks);

}  // namespace zilmarin::analysis
