#include "analysis/search/letter_place_search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

#include "analysis/language/alphabet.h"
#include "analysis/reading/result_reading.h"
#include "analysis/search/annealer.h"
#include "analysis/search/letter_mistakes.h"
#include "analysis/search/random.h"
#include "analysis/search/search_state.h"
#include "analysis/shared/conventions.h"

namespace zilmarin::analysis {

namespace {

constexpr std::int64_t kCheckStride = 4096;
// One proposed move in this many moves the place; the rest turn an orbit.
constexpr std::uint32_t kPlaceMoveShare = 16;
// The longest step of the place, in cells.
constexpr std::uint32_t kLongestStep = 8;
// First places: this many spread over the blocks searched.
constexpr std::size_t kFirstPlaces = 4;

// The cryptogram as given, mended at a place that moves, over the blocks searched.
class MendedCryptogram {
public:
    MendedCryptogram(std::u16string_view given, int off, std::size_t searched, Language language)
        : given_(given), off_(off), searched_(searched), language_(language) {
        // Beyond the last place searched the blocks searched read alike.
        const std::size_t last = off < 0 ? given.size() : given.size() - 1;
        last_place_ = std::min(searched, last);
    }
    std::size_t last_place() const { return last_place_; }

    char16_t At(std::size_t place, std::size_t cell) const {
        if (cell < place) {
            return given_[cell];
        }
        if (off_ < 0) {
            return cell == place ? kMissingLetterInSearch : given_[cell - 1];
        }
        return given_[cell + 1];
    }
    std::vector<SymbolClass> Classes(std::size_t place) const {
        std::vector<SymbolClass> classes(searched_);
        for (std::size_t cell = 0; cell < searched_; ++cell) {
            classes[cell] = ClassOf(language_, At(place, cell));
        }
        return classes;
    }
    // What changes when the place moves.
    std::vector<StencilSearchState::CellChange> Changes(std::size_t from, std::size_t to) const {
        std::vector<StencilSearchState::CellChange> changes;
        const std::size_t end = std::min(searched_, std::max(from, to) + 1);
        for (std::size_t cell = std::min(from, to); cell < end; ++cell) {
            const char16_t now = At(to, cell);
            if (now != At(from, cell)) {
                changes.push_back({cell, ClassOf(language_, now)});
            }
        }
        return changes;
    }

private:
    std::u16string_view given_;
    int off_;
    std::size_t searched_;
    Language language_;
    std::size_t last_place_ = 0;
};

std::size_t MovedPlace(std::size_t place, std::size_t last, SearchRandom& random) {
    const auto step = static_cast<std::ptrdiff_t>(1 + random.Below(kLongestStep));
    const std::ptrdiff_t moved =
        static_cast<std::ptrdiff_t>(place) + (random.Below(2) == 0 ? -step : step);
    return static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(moved, 0, static_cast<std::ptrdiff_t>(last)));
}

PlacedStencil AnnealOnce(StencilSearchState& state, const MendedCryptogram& mended,
                         std::size_t place, SearchRandom& random, const AnnealingPlan& plan,
                         std::stop_token stop) {
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(state.orbit_count()));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Below(4));
    }
    state.SetTurns(turns);
    PlacedStencil best{state.turns(), place, state.score()};
    const double cooling = std::log(plan.end_temperature / plan.start_temperature);
    double temperature = plan.start_temperature;
    const auto orbits = static_cast<std::uint32_t>(state.orbit_count());
    for (std::int64_t move = 0; move < plan.moves; ++move) {
        if (move % kCheckStride == 0) {
            temperature = plan.start_temperature * std::exp(cooling * static_cast<double>(move) /
                                                            static_cast<double>(plan.moves));
            if (stop.stop_requested()) {
                break;
            }
        }
        if (random.Below(kPlaceMoveShare) == 0) {
            const std::size_t to = MovedPlace(place, mended.last_place(), random);
            const auto changes = mended.Changes(place, to);
            const std::int64_t delta = state.ChangeCells(changes);
            if (delta < 0 && random.Unit() >= std::exp(static_cast<double>(delta) / temperature)) {
                state.ChangeCells(mended.Changes(to, place));
                continue;
            }
            place = to;
        } else {
            const auto orbit = static_cast<int>(random.Below(orbits));
            const auto turn = static_cast<std::uint8_t>(
                (state.turns()[static_cast<std::size_t>(orbit)] + 1 + random.Below(3)) & 3);
            const std::int64_t delta = state.ChangeTurn(orbit, turn);
            if (delta < 0 && random.Unit() >= std::exp(static_cast<double>(delta) / temperature)) {
                state.Undo();
                continue;
            }
        }
        if (state.score() > best.score) {
            best = {state.turns(), place, state.score()};
        }
    }
    state.ChangeCells(mended.Changes(place, best.place));
    state.SetTurns(best.turns);
    ClimbToLocalBest(state, stop);
    return {state.turns(), best.place, state.score()};
}

}  // namespace

PlacedStencil SearchWithPlace(const LanguageModel& model, const GrilleConvention& convention,
                              std::u16string_view cryptogram, int off, int threads,
                              std::uint64_t seed, std::stop_token stop) {
    const std::size_t block = BlockLength(convention);
    const std::size_t mended_length = off < 0 ? cryptogram.size() + 1 : cryptogram.size() - 1;
    const std::size_t searched = std::min(mended_length, reading::kSearchedBlocks * block);
    const MendedCryptogram mended(cryptogram, off, searched, model.language());
    const AnnealingPlan plan = PlanUnder(convention, static_cast<int>(searched / block));
    std::vector<std::size_t> firsts;
    for (std::size_t i = 0; i < kFirstPlaces; ++i) {
        firsts.push_back(
            std::min(mended.last_place(), (2 * i + 1) * searched / (2 * kFirstPlaces)));
    }
    if (mended_length > searched) {
        firsts.push_back(mended.last_place());
    }
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    PlacedStencil best;
    best.score = std::numeric_limits<std::int64_t>::min();
    std::size_t best_run = firsts.size();
    const int workers = std::max(1, std::min(threads, static_cast<int>(firsts.size())));
    const auto search_places = [&] {
        for (std::size_t run = next++; run < firsts.size(); run = next++) {
            const std::vector<SymbolClass> classes = mended.Classes(firsts[run]);
            StencilSearchState state(model, convention, classes);
            SearchRandom random(seed ^ (0x9E3779B97F4A7C15ULL * (run + 1)));
            PlacedStencil found = AnnealOnce(state, mended, firsts[run], random, plan, stop);
            // The earliest run wins a tie, so that any number of threads finds the same.
            const std::lock_guard lock(mutex);
            if (found.score > best.score || (found.score == best.score && run < best_run)) {
                best = std::move(found);
                best_run = run;
            }
        }
    };
    // One worker searches on this thread: a build without threads can start none.
    if (workers == 1) {
        search_places();
    } else {
        std::vector<std::jthread> pool;
        for (int worker = 0; worker < workers; ++worker) {
            pool.emplace_back(search_places);
        }
    }
    return best;
}

}  // namespace zilmarin::analysis
