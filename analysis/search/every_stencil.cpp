#include "analysis/search/every_stencil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "analysis/reading/readings_under.h"
#include "analysis/search/search_state.h"
#include "analysis/shared/conventions.h"

namespace zilmarin::analysis {

namespace {

constexpr std::size_t kFinalists = 8;

struct Finalist {
    std::int64_t score = 0;
    std::vector<std::uint8_t> turns;
};

}  // namespace

ExhaustiveOutcome SearchEveryStencilUnder(const LanguageModel& model,
                                          const GrilleConvention& convention,
                                          std::u16string_view cryptogram, std::stop_token stop) {
    StencilSearchState state(model, convention, ClassesOf(model.language(), cryptogram));
    const int orbits = state.orbit_count();
    std::vector<Finalist> finalists;
    const auto consider = [&] {
        if (finalists.size() == kFinalists && state.score() <= finalists.back().score) {
            return;
        }
        // Earlier stencils stay ahead of later ones with the same score.
        const auto place = std::upper_bound(
            finalists.begin(), finalists.end(), state.score(),
            [](std::int64_t score, const Finalist& finalist) { return score > finalist.score; });
        finalists.insert(place, {state.score(), state.turns()});
        if (finalists.size() > kFinalists) {
            finalists.pop_back();
        }
    };
    // Orbit 0 stays at turn 0 (the ring reads a stencil's quarter turns alike);
    // the others count in base 4.
    ExhaustiveOutcome outcome;
    consider();
    for (std::uint64_t step = 1;; ++step) {
        int orbit = 1;
        while (orbit < orbits && state.turns()[static_cast<std::size_t>(orbit)] == 3) {
            state.ChangeTurn(orbit, 0);
            ++orbit;
        }
        if (orbit >= orbits) {
            break;
        }
        state.ChangeTurn(
            orbit, static_cast<std::uint8_t>(state.turns()[static_cast<std::size_t>(orbit)] + 1));
        consider();
        if (step % 4096 == 0 && stop.stop_requested()) {
            outcome.stopped = true;
            break;
        }
    }
    for (Finalist& finalist : finalists) {
        finalist.score = ChooseOrderUnder(model, convention, finalist.turns, cryptogram).score;
    }
    // The first of equals stays first.
    std::stable_sort(finalists.begin(), finalists.end(),
                     [](const Finalist& a, const Finalist& b) { return a.score > b.score; });
    for (Finalist& finalist : finalists) {
        if (outcome.turns.empty()) {
            outcome.turns = std::move(finalist.turns);
        } else {
            outcome.runners_up.push_back(std::move(finalist.turns));
        }
    }
    return outcome;
}

}  // namespace zilmarin::analysis
