#include "analysis/reading_climb.h"

#include <algorithm>

namespace zilmarin::analysis {

namespace {

// One orbit turned, or two (`second_orbit` < 0 for one).
struct Move {
    int first_orbit = 0;
    std::uint8_t first_turn = 0;
    int second_orbit = -1;
    std::uint8_t second_turn = 0;
    std::int64_t search_gain = 0;
};

std::vector<Move> EveryMove(StencilSearchState& state) {
    std::vector<Move> moves;
    const int orbits = state.orbit_count();
    for (int first = 0; first < orbits; ++first) {
        const std::uint8_t first_was = state.turns()[static_cast<std::size_t>(first)];
        for (int a = 1; a < 4; ++a) {
            const auto first_turn = static_cast<std::uint8_t>((first_was + a) & 3);
            if (!state.Allowed(first, first_turn)) {
                continue;
            }
            const std::int64_t first_gain = state.ChangeTurn(first, first_turn);
            moves.push_back({first, first_turn, -1, 0, first_gain});
            for (int second = first + 1; second < orbits; ++second) {
                const std::uint8_t second_was = state.turns()[static_cast<std::size_t>(second)];
                for (int b = 1; b < 4; ++b) {
                    const auto second_turn = static_cast<std::uint8_t>((second_was + b) & 3);
                    if (!state.Allowed(second, second_turn)) {
                        continue;
                    }
                    const std::int64_t gain = first_gain + state.ChangeTurn(second, second_turn);
                    state.Undo();
                    moves.push_back({first, first_turn, second, second_turn, gain});
                }
            }
            state.ChangeTurn(first, first_was);
        }
    }
    return moves;
}

std::vector<std::uint8_t> Applied(std::vector<std::uint8_t> turns, const Move& move) {
    turns[static_cast<std::size_t>(move.first_orbit)] = move.first_turn;
    if (move.second_orbit >= 0) {
        turns[static_cast<std::size_t>(move.second_orbit)] = move.second_turn;
    }
    return turns;
}

}  // namespace

ClimbedReading ClimbByReading(const ReadingClimb& climb, StencilSearchState& state,
                              std::span<const std::uint8_t> turns, std::stop_token stop) {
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
        std::vector<std::uint8_t> best;
        std::int64_t best_score = current_score;
        for (std::size_t i = 0; i < read && !ended(); ++i) {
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
    state.SetTurns(current);
    return {std::move(current), current_score};
}

}  // namespace zilmarin::analysis
