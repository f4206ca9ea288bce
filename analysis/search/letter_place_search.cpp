#include "analysis/search/letter_place_search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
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
// Of the moves of one of two places, one in this many goes anywhere.
constexpr std::uint32_t kJumpShare = 4;
// First places: this many spread over the blocks searched.
constexpr std::size_t kFirstPlaces = 4;

// The cryptogram as given, mended at places that move, over the blocks searched.
class MendedCryptogram {
public:
    MendedCryptogram(std::u16string_view given, int off, std::size_t searched, Language language)
        : given_(given), off_(off), searched_(searched), language_(language) {
        // Beyond the last place searched the blocks searched read alike.
        const std::size_t letters = static_cast<std::size_t>(off < 0 ? -off : off);
        const std::size_t last = off < 0 ? given.size() + letters - 1 : given.size() - 1;
        last_place_ = std::min(searched, last);
    }
    std::size_t last_place() const { return last_place_; }

    // Marks fill the cells at `places`; extra letters at `places` are skipped.
    char16_t At(const MistakePlaces& places, std::size_t cell) const {
        if (off_ < 0) {
            std::size_t before = 0;
            for (const std::size_t place : places) {
                if (cell == place) {
                    return kMissingLetterInSearch;
                }
                before += place < cell ? 1 : 0;
            }
            return cell - before < given_.size() ? given_[cell - before] : kMissingLetterInSearch;
        }
        std::size_t source = cell;
        for (const std::size_t place : places) {
            source += source >= place ? 1 : 0;
        }
        return source < given_.size() ? given_[source] : kMissingLetterInSearch;
    }
    std::vector<SymbolClass> Classes(const MistakePlaces& places) const {
        std::vector<SymbolClass> classes(searched_);
        for (std::size_t cell = 0; cell < searched_; ++cell) {
            classes[cell] = ClassOf(language_, At(places, cell));
        }
        return classes;
    }
    // What changes when one place moves from `from` to `to`: only cells between them.
    std::vector<StencilSearchState::CellChange> Changes(const MistakePlaces& before,
                                                        const MistakePlaces& after,
                                                        std::size_t from, std::size_t to) const {
        std::vector<StencilSearchState::CellChange> changes;
        const std::size_t end = std::min(searched_, std::max(from, to) + 1);
        for (std::size_t cell = std::min(from, to); cell < end; ++cell) {
            const char16_t now = At(after, cell);
            if (now != At(before, cell)) {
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

// The places with one of them moved by a few cells, or for two letters now
// and then anywhere (the other may be right while this one is far off), or
// nothing where two would meet.
std::optional<MistakePlaces> MovedPlaces(const MistakePlaces& places, std::size_t last,
                                         SearchRandom& random, std::size_t row_side) {
    if (row_side > 0) {
        // A row moves whole, to the next row or anywhere.
        const std::size_t rows = last / row_side + 1;
        const std::size_t now = places.front() / row_side;
        std::size_t to = random.Below(kJumpShare) == 0
                             ? random.Below(static_cast<std::uint32_t>(rows))
                             : (random.Below(2) == 0 ? (now == 0 ? 1 : now - 1) : now + 1);
        to = std::min(to, rows - 1);
        if (to == now) {
            return std::nullopt;
        }
        return RowPlaces(to, static_cast<int>(row_side));
    }
    const std::size_t moved =
        places.size() > 1 ? random.Below(static_cast<std::uint32_t>(places.size())) : 0;
    const auto step = static_cast<std::ptrdiff_t>(1 + random.Below(kLongestStep));
    std::ptrdiff_t to =
        static_cast<std::ptrdiff_t>(places[moved]) + (random.Below(2) == 0 ? -step : step);
    if (places.size() > 1 && random.Below(kJumpShare) == 0) {
        to = static_cast<std::ptrdiff_t>(random.Below(static_cast<std::uint32_t>(last + 1)));
    }
    MistakePlaces after = places;
    after[moved] = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(to, 0, static_cast<std::ptrdiff_t>(last)));
    std::sort(after.begin(), after.end());
    if (std::adjacent_find(after.begin(), after.end()) != after.end()) {
        return std::nullopt;
    }
    return after;
}

// The lowest and the highest cell that differ between two sets of places.
std::pair<std::size_t, std::size_t> Span(const MistakePlaces& a, const MistakePlaces& b) {
    std::size_t low = std::numeric_limits<std::size_t>::max();
    std::size_t high = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            low = std::min({low, a[i], b[i]});
            high = std::max({high, a[i], b[i]});
        }
    }
    return {low, high};
}

std::vector<StencilSearchState::CellChange> ChangesBetween(const MendedCryptogram& mended,
                                                           const MistakePlaces& from,
                                                           const MistakePlaces& to) {
    const auto [low, high] = Span(from, to);
    if (low > high) {
        return {};
    }
    return mended.Changes(from, to, low, high);
}

PlacedStencil AnnealOnce(StencilSearchState& state, const MendedCryptogram& mended,
                         MistakePlaces places, std::size_t row_side, SearchRandom& random,
                         const AnnealingPlan& plan, std::stop_token stop) {
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(state.orbit_count()));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Below(4));
    }
    state.SetTurns(turns);
    PlacedStencil best{state.turns(), places, state.score()};
    const double cooling = std::log(plan.end_temperature / plan.start_temperature);
    double temperature = plan.start_temperature;
    const auto orbits = static_cast<std::uint32_t>(state.orbit_count());
    // Two places move as often as one does each.
    const std::uint32_t place_share =
        row_side > 0 ? kPlaceMoveShare
                     : kPlaceMoveShare / static_cast<std::uint32_t>(places.size());
    for (std::int64_t move = 0; move < plan.moves; ++move) {
        if (move % kCheckStride == 0) {
            temperature = plan.start_temperature * std::exp(cooling * static_cast<double>(move) /
                                                            static_cast<double>(plan.moves));
            if (stop.stop_requested()) {
                break;
            }
        }
        if (random.Below(place_share) == 0) {
            const std::optional<MistakePlaces> to =
                MovedPlaces(places, mended.last_place(), random, row_side);
            if (!to) {
                continue;
            }
            const std::int64_t delta = state.ChangeCells(ChangesBetween(mended, places, *to));
            if (delta < 0 && random.Unit() >= std::exp(static_cast<double>(delta) / temperature)) {
                state.ChangeCells(ChangesBetween(mended, *to, places));
                continue;
            }
            places = *to;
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
            best = {state.turns(), places, state.score()};
        }
    }
    state.ChangeCells(ChangesBetween(mended, places, best.places));
    state.SetTurns(best.turns);
    ClimbToLocalBest(state, stop);
    return {state.turns(), best.places, state.score()};
}

}  // namespace

PlacedStencil SearchWithPlace(const LanguageModel& model, const GrilleConvention& convention,
                              std::u16string_view cryptogram, int off, bool row, int threads,
                              std::uint64_t seed, std::stop_token stop) {
    const std::size_t block = BlockLength(convention);
    const std::size_t mended_length = cryptogram.size() - static_cast<std::size_t>(off);
    const std::size_t searched = std::min(mended_length, reading::kSearchedBlocks * block);
    const MendedCryptogram mended(cryptogram, off, searched, model.language());
    const AnnealingPlan plan = PlanUnder(convention, static_cast<int>(searched / block));
    // Spread over the blocks searched; for two letters, each two spread places
    // next to each other (the first and the last too: a quarter of a block
    // apart, as far as two places drawn at random lie on the whole, and the
    // far ends), and each beside a place a sixteenth further on.
    std::vector<std::size_t> spread;
    for (std::size_t i = 0; i < kFirstPlaces; ++i) {
        spread.push_back(
            std::min(mended.last_place(), (2 * i + 1) * searched / (2 * kFirstPlaces)));
    }
    if (mended_length > searched) {
        spread.push_back(mended.last_place());
    }
    std::vector<MistakePlaces> firsts;
    const std::size_t row_side = row ? static_cast<std::size_t>(convention.side) : 0;
    for (std::size_t i = 0; i < spread.size(); ++i) {
        if (row) {
            firsts.push_back(RowPlaces(spread[i] / row_side, convention.side));
            continue;
        }
        if (off == -1 || off == 1) {
            firsts.push_back({spread[i]});
            continue;
        }
        const std::size_t close = std::min(mended.last_place(), spread[i] + searched / 16);
        for (const std::size_t second : {spread[(i + 1) % spread.size()], close}) {
            MistakePlaces pair{spread[i], second};
            std::sort(pair.begin(), pair.end());
            if (pair[0] == pair[1]) {
                pair[0] = pair[1] - 1;
            }
            firsts.push_back(pair);
        }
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
            PlacedStencil found =
                AnnealOnce(state, mended, firsts[run], row_side, random, plan, stop);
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
