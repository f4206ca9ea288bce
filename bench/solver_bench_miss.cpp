#include "bench/solver_bench_miss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/language/letter_case.h"
#include "analysis/reading/result_reading.h"
#include "analysis/search/search_state.h"

namespace zilmarin::bench {

using namespace zilmarin::analysis;

namespace {

// What the search itself makes of a stencil: its ring score with the
// boundary where it fits best.
std::int64_t SearchScore(const LanguageModel& model, const GrilleConvention& convention,
                         std::u16string_view cryptogram, const std::vector<std::uint8_t>& turns) {
    StencilSearchState state(model, convention, ClassesOf(model.language(), cryptogram));
    if (const auto padding = reading::PaddingFor(model, convention, cryptogram)) {
        state.UsePadding(*padding, cryptogram, LetterCaseModel::For(model.language(), cryptogram));
    }
    state.SetTurns(turns);
    state.ChooseBoundary();
    return state.score();
}

// How many orbits the found stencil, turned whichever way is nearest, has in
// another place than the true one.
int OrbitsApart(const std::vector<std::uint8_t>& truth, const std::vector<std::uint8_t>& found) {
    int nearest = static_cast<int>(truth.size());
    for (int rotation = 0; rotation < 4; ++rotation) {
        int apart = 0;
        for (std::size_t orbit = 0; orbit < truth.size() && orbit < found.size(); ++orbit) {
            apart += ((found[orbit] + rotation) & 3) != truth[orbit] ? 1 : 0;
        }
        nearest = std::min(nearest, apart);
    }
    return nearest;
}

}  // namespace

void PrintWhyMissed(const LanguageModel& model, const GrilleConvention& convention,
                    std::u16string_view cryptogram, const Stencil& truth,
                    const SolveResult& result) {
    const auto true_turns = TurnsOf(truth, convention.turn);
    if (!true_turns) {
        return;
    }
    Stencil found{convention.side, {}};
    for (const char16_t digit : result.key) {
        found.holes.push_back(digit == u'1' ? 1 : 0);
    }
    const auto found_turns = TurnsOf(found, convention.turn);
    if (found_turns && result.convention == convention) {
        std::printf(
            "    the search's own score: true %lld, found %lld\n",
            static_cast<long long>(SearchScore(model, convention, cryptogram, *true_turns)),
            static_cast<long long>(SearchScore(model, convention, cryptogram, *found_turns)));
        std::printf("    %d of %zu orbits apart\n", OrbitsApart(*true_turns, *found_turns),
                    true_turns->size());
    }
    const SolveResult true_reading =
        reading::MakeResult(model, convention, cryptogram, *true_turns,
                            reading::PaddingFor(model, convention, cryptogram), {});
    const double gap = true_reading.whole_score_per_character - result.whole_score_per_character;
    std::printf(
        "    the true stencil reads %.1f nats %s\n",
        std::abs(gap) * static_cast<double>(cryptogram.size()),
        gap >= 0 ? "better: the search missed it" : "worse: the score prefers the text found");
}

}  // namespace zilmarin::bench
