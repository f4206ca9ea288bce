/*
 * Climbs from a given stencil to a better one by the score the caller supplies, using the search
 * state's quicker score only to choose which changes deserve that reading. Each round lists the
 * turns of one or two orbits, keeps the most promising, may extend pairs by a third orbit, and
 * takes the candidate that reads best. The helpers share one state and return it to the round's
 * turns before they finish, since every gain is measured from there.
 */
#include "analysis/search/reading_climb.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zilmarin::analysis {

namespace {

struct Step {
    int orbit = 0;
    std::uint8_t turn = 0;
};

// One, two or three orbits turned.
struct Move {
    // Only the first `count` steps count; `search_gain` is the change in the state's score from
    // the round's starting turns.
    std::array<Step, 3> steps{};
    int count = 0;
    std::int64_t search_gain = 0;
};

// With 9 orbits and every turn allowed this gives 27 single moves and 36 * 9 = 324 pairs, so the
// list grows with the square of the orbits.
std::vector<Move> EveryMove(StencilSearchState& state) {
    std::vector<Move> moves;
    const int orbits = state.orbit_count();
    for (int first = 0; first < orbits; ++first) {
        const std::uint8_t first_was = state.turns()[static_cast<std::size_t>(first)];
        for (int a = 1; a < 4; ++a) {
            // Adding 1 to 3 modulo 4 visits the other three turns and skips the present one: from
            // 3 they are 0, 1, 2.
            const auto first_turn = static_cast<std::uint8_t>((first_was + a) & 3);
            if (!state.Allowed(first, first_turn)) {
                continue;
            }
            const std::int64_t first_gain = state.ChangeTurn(first, first_turn);
            moves.push_back({{Step{first, first_turn}}, 1, first_gain});
            // Starting after `first` lists each pair of orbits once.
            for (int second = first + 1; second < orbits; ++second) {
                const std::uint8_t second_was = state.turns()[static_cast<std::size_t>(second)];
                for (int b = 1; b < 4; ++b) {
                    const auto second_turn = static_cast<std::uint8_t>((second_was + b) & 3);
                    if (!state.Allowed(second, second_turn)) {
                        continue;
                    }
                    // The second turn is measured with the first still in place, so the sum holds
                    // for the pair together.
                    const std::int64_t gain = first_gain + state.ChangeTurn(second, second_turn);
                    state.Undo();
                    moves.push_back(
                        {{Step{first, first_turn}, Step{second, second_turn}}, 2, gain});
                }
            }
            state.ChangeTurn(first, first_was);
        }
    }
    return moves;
}

// A pair with the third orbit's move that gains the search most after it: a
// letter of the message freed from the fill may leave a gap that only a
// third orbit fills.
Move WithBestThird(StencilSearchState& state, const Move& pair) {
    std::array<std::uint8_t, 2> was{};
    std::int64_t gain = 0;
    for (int i = 0; i < 2; ++i) {
        const Step& step = pair.steps[static_cast<std::size_t>(i)];
        was[static_cast<std::size_t>(i)] = state.turns()[static_cast<std::size_t>(step.orbit)];
        gain += state.ChangeTurn(step.orbit, step.turn);
    }
    Move best = pair;
    // Starting at the minimum accepts the best third even if it lowers the search score; with none
    // allowed, the pair comes back with a count of 2.
    best.search_gain = std::numeric_limits<std::int64_t>::min();
    for (int third = 0; third < state.orbit_count(); ++third) {
        if (third == pair.steps[0].orbit || third == pair.steps[1].orbit) {
            continue;
        }
        const std::uint8_t third_was = state.turns()[static_cast<std::size_t>(third)];
        for (int c = 1; c < 4; ++c) {
            const auto turn = static_cast<std::uint8_t>((third_was + c) & 3);
            if (!state.Allowed(third, turn)) {
                continue;
            }
            const std::int64_t total = gain + state.ChangeTurn(third, turn);
            state.Undo();
            if (total > best.search_gain) {
                best.steps[2] = {third, turn};
                best.count = 3;
                best.search_gain = total;
            }
        }
    }
    state.ChangeTurn(pair.steps[1].orbit, was[1]);
    state.ChangeTurn(pair.steps[0].orbit, was[0]);
    return best;
}

std::vector<std::uint8_t> Applied(std::vector<std::uint8_t> turns, const Move& move) {
    for (int i = 0; i < move.count; ++i) {
        const Step& step = move.steps[static_cast<std::size_t>(i)];
        turns[static_cast<std::size_t>(step.orbit)] = step.turn;
    }
    return turns;
}

}  // namespace

ClimbedReading ClimbByReading(const ReadingClimb& climb, StencilSearchState& state,
                              std::span<const std::uint8_t> turns, std::stop_token stop) {
    // Asked before each round and each candidate; a round cut short still keeps the best candidate
    // it has read.
    const auto ended = [&] {
        return stop.stop_requested() || std::chrono::steady_clock::now() >= climb.deadline;
    };
    std::vector<std::uint8_t> current(turns.begin(), turns.end());
    std::int64_t current_score = climb.score(current);
    for (int round = 0; round < climb.max_rounds && !ended(); ++round) {
        state.SetTurns(current);
        state.ChooseBoundary();
        std::vector<Move> moves = EveryMove(state);
        const auto read = std::min(moves.size(), static_cast<std::size_t>(climb.moves_read));
        std::partial_sort(
            moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(read), moves.end(),
            [](const Move& a, const Move& b) { return a.search_gain > b.search_gain; });
        moves.resize(read);
        if (climb.triples) {
            // The bound stays at `read` while the vector grows, so added triples are not visited.
            for (std::size_t i = 0; i < read; ++i) {
                if (moves[i].count == 2) {
                    moves.push_back(WithBestThird(state, moves[i]));
                }
            }
        }
        std::vector<std::uint8_t> best;
        // A candidate must beat the current score strictly, so equal readings cannot make the
        // climb circle.
        std::int64_t best_score = current_score;
        for (std::size_t i = 0; i < moves.size() && !ended(); ++i) {
            std::vector<std::uint8_t> candidate = Applied(current, moves[i]);
            const std::int64_t score = climb.score(candidate);
            if (score > best_score) {
                best_score = score;
                best = std::move(candidate);
            }
        }
        if (best.empty()) {
            break;
        }
        current = std::move(best);
        current_score = best_score;
    }
    // The state still holds turns from the listing, so it is set to the result before `current` is
    // moved away.
    state.SetTurns(current);
    return {std::move(current), current_score};
}

}  // namespace zilmarin::analysis
