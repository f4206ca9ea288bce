#include "analysis/search/annealer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zilmarin::analysis {

namespace {

constexpr std::int64_t kCheckStride = 4096;

// The turn of the n-th set bit (from 0) of an orbit's allowed turns.
std::uint8_t NthAllowedTurn(std::uint8_t allowed, int n) {
    for (std::uint8_t turn = 0; turn < 4; ++turn) {
        if (((allowed >> turn) & 1) != 0 && n-- == 0) {
            return turn;
        }
    }
    return 0;
}

// The state set to random turns, each of an orbit's allowed ones; the orbits
// left open to move, with part of the stencil known (only those move).
std::vector<int> SetRandomStart(StencilSearchState& state, SearchRandom& random) {
    const int orbits = state.orbit_count();
    std::vector<std::uint8_t> start(static_cast<std::size_t>(orbits));
    std::vector<int> open_orbits;
    for (int orbit = 0; orbit < orbits; ++orbit) {
        std::uint8_t& turn = start[static_cast<std::size_t>(orbit)];
        if (!state.Restricted()) {
            turn = static_cast<std::uint8_t>(random.Below(4));
            continue;
        }
        const int choices = std::popcount(state.AllowedTurns(orbit));
        turn = NthAllowedTurn(state.AllowedTurns(orbit),
                              static_cast<int>(random.Below(static_cast<std::uint32_t>(choices))));
        if (choices > 1) {
            open_orbits.push_back(orbit);
        }
    }
    state.SetTurns(start);
    return open_orbits;
}

}  // namespace

AnnealingOutcome Anneal(StencilSearchState& state, SearchRandom& random, const AnnealingPlan& plan,
                        std::stop_token stop, const ImprovementHook& on_improvement) {
    const int orbits = state.orbit_count();
    const std::vector<int> open_orbits = SetRandomStart(state, random);
    // While the text is still mostly nonsense, a boundary chosen freely would
    // call nearly all of it fill, where no move gains or loses: the search
    // would drift. A message of at least a pass keeps it climbing.
    const int shortest_message = std::max(state.orbit_count(), plan.shortest_message);
    state.ChooseBoundary(shortest_message);

    AnnealingOutcome outcome{state.turns(), state.score(), false};
    bool improved_since_report = false;
    const double cooling = std::log(plan.end_temperature / plan.start_temperature);
    double temperature = plan.start_temperature;
    for (std::int64_t move = 0; move < plan.moves; ++move) {
        if (move % kCheckStride == 0) {
            temperature = plan.start_temperature * std::exp(cooling * static_cast<double>(move) /
                                                            static_cast<double>(plan.moves));
            if (stop.stop_requested()) {
                outcome.stopped = true;
                break;
            }
            if (improved_since_report && on_improvement) {
                on_improvement(outcome.turns, outcome.score);
            }
            improved_since_report = false;
            // Where the message ends follows the text as it takes shape.
            if (state.UsesPadding() && move > 0) {
                state.ChooseBoundary(shortest_message);
                if (state.score() > outcome.score) {
                    outcome.score = state.score();
                    outcome.turns = state.turns();
                    improved_since_report = true;
                }
            }
        }
        int orbit = 0;
        std::uint8_t turn = 0;
        if (!state.Restricted()) {
            orbit = static_cast<int>(random.Below(static_cast<std::uint32_t>(orbits)));
            turn = static_cast<std::uint8_t>(
                (state.turns()[static_cast<std::size_t>(orbit)] + 1 + random.Below(3)) & 3);
        } else {
            if (open_orbits.empty()) {
                break;
            }
            orbit = open_orbits[random.Below(static_cast<std::uint32_t>(open_orbits.size()))];
            const std::uint8_t others =
                state.AllowedTurns(orbit) & ~(1u << state.turns()[static_cast<std::size_t>(orbit)]);
            turn = NthAllowedTurn(
                others,
                static_cast<int>(random.Below(static_cast<std::uint32_t>(std::popcount(others)))));
        }
        const std::int64_t delta = state.ChangeTurn(orbit, turn);
        if (delta < 0 && random.Unit() >= std::exp(static_cast<double>(delta) / temperature)) {
            state.Undo();
            continue;
        }
        if (state.score() > outcome.score) {
            outcome.score = state.score();
            outcome.turns = state.turns();
            improved_since_report = true;
        }
    }
    state.SetTurns(outcome.turns);
    state.ChooseBoundary();
    ClimbToLocalBest(state, stop);
    if (state.UsesPadding()) {
        ClimbByPairs(state, stop);
    }
    outcome.turns = state.turns();
    outcome.score = state.score();
    if (on_improvement) {
        on_improvement(outcome.turns, outcome.score);
    }
    return outcome;
}

void ClimbToLocalBest(StencilSearchState& state, std::stop_token stop) {
    bool improved = true;
    while (improved && !stop.stop_requested()) {
        improved = false;
        const std::int64_t before = state.score();
        state.ChooseBoundary();
        improved = state.score() > before;
        for (int orbit = 0; orbit < state.orbit_count(); ++orbit) {
            const std::uint8_t current = state.turns()[static_cast<std::size_t>(orbit)];
            for (int step = 1; step < 4; ++step) {
                if (!state.Allowed(orbit, current + step)) {
                    continue;
                }
                if (state.ChangeTurn(orbit, static_cast<std::uint8_t>((current + step) & 3)) > 0) {
                    improved = true;
                    break;
                }
                state.Undo();
            }
        }
    }
}

void ClimbByPairs(StencilSearchState& state, std::stop_token stop) {
    const int orbits = state.orbit_count();
    bool improved = true;
    while (improved && !stop.stop_requested()) {
        improved = false;
        for (int first = 0; first < orbits && !stop.stop_requested(); ++first) {
            for (int second = first + 1; second < orbits; ++second) {
                const std::uint8_t first_turn = state.turns()[static_cast<std::size_t>(first)];
                const std::uint8_t second_turn = state.turns()[static_cast<std::size_t>(second)];
                bool moved = false;
                for (int a = 1; a < 4 && !moved; ++a) {
                    for (int b = 1; b < 4 && !moved; ++b) {
                        if (!state.Allowed(first, first_turn + a) ||
                            !state.Allowed(second, second_turn + b)) {
                            continue;
                        }
                        const std::int64_t gain =
                            state.ChangeTurn(first,
                                             static_cast<std::uint8_t>((first_turn + a) & 3)) +
                            state.ChangeTurn(second,
                                             static_cast<std::uint8_t>((second_turn + b) & 3));
                        if (gain > 0) {
                            moved = true;
                        } else {
                            state.ChangeTurn(second, second_turn);
                            state.ChangeTurn(first, first_turn);
                        }
                    }
                }
                improved = improved || moved;
            }
        }
        if (improved) {
            ClimbToLocalBest(state, stop);
        }
    }
}

AnnealingPlan DefaultPlan(int size, int blocks) {
    const double orbits = static_cast<double>(size * size);
    AnnealingPlan plan;
    plan.start_temperature = 8000.0 * blocks;
    plan.end_temperature = 300.0 * blocks;
    plan.moves = static_cast<std::int64_t>(4000 * orbits);
    return plan;
}

AnnealingPlan PlanUnder(const GrilleConvention& convention, int blocks) {
    if (convention.side % 2 == 0) {
        return DefaultPlan(convention.side / 2, blocks);
    }
    AnnealingPlan plan = DefaultPlan(1, blocks);
    plan.moves *= OrbitCount(convention.side);
    return plan;
}

}  // namespace zilmarin::analysis
