#include "analysis/solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "analysis/annealer.h"
#include "analysis/detect.h"
#include "analysis/exhaustive.h"
#include "analysis/filler.h"
#include "analysis/turns.h"
#include "analysis/verdict.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr std::size_t kSearchedBlocks = 4;
// A result this sure ends the trial of further sizes.
constexpr double kConvincing = 0.5;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::uint64_t RestartSeed(std::uint64_t seed, int restart) {
    return seed ^ (0xD1B54A32D192ED03ULL * static_cast<std::uint64_t>(restart + 1));
}

struct Candidate {
    std::vector<std::uint8_t> turns;
    std::int64_t score = std::numeric_limits<std::int64_t>::min();
};

// What the workers share with the thread that called Solve.
struct SharedSearch {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Candidate>> finished;  // by restart number
    Candidate best_seen;                             // over every state met
    bool best_seen_changed = false;
    std::atomic<std::int64_t> best_seen_score{std::numeric_limits<std::int64_t>::min()};
    int workers_running = 0;

    void Offer(const std::vector<std::uint8_t>& turns, std::int64_t score) {
        if (score <= best_seen_score.load(std::memory_order_relaxed)) {
            return;
        }
        const std::lock_guard lock(mutex);
        if (score > best_seen.score) {
            best_seen = {turns, score};
            best_seen_score.store(score, std::memory_order_relaxed);
            best_seen_changed = true;
        }
    }

    void Finish(int restart, Candidate candidate) {
        {
            const std::lock_guard lock(mutex);
            if (finished.size() <= static_cast<std::size_t>(restart)) {
                finished.resize(static_cast<std::size_t>(restart) + 1);
            }
            finished[static_cast<std::size_t>(restart)] = std::move(candidate);
        }
        changed.notify_all();
    }
};

// The stopping rule, fed the restarts' outcomes in the order of their numbers.
class StoppingRule {
public:
    explicit StoppingRule(const SolveOptions& options) : options_(options) {}

    std::optional<StopReason> Add(const Candidate& candidate) {
        ++restarts_;
        std::vector<std::uint8_t> canonical = CanonicalTurns(candidate.turns);
        if (candidate.score > best_.score) {
            best_ = candidate;
            best_canonical_ = std::move(canonical);
            agreeing_ = 1;
            since_best_ = 0;
        } else {
            if (candidate.score == best_.score && canonical == best_canonical_) {
                ++agreeing_;
            }
            ++since_best_;
        }
        if (agreeing_ >= options_.confirmations) {
            return StopReason::kConfirmed;
        }
        if (since_best_ >= options_.patience) {
            return StopReason::kHeld;
        }
        if (restarts_ >= options_.max_restarts) {
            return StopReason::kRestartLimit;
        }
        return std::nullopt;
    }

    const Candidate& best() const { return best_; }
    int agreeing() const { return agreeing_; }
    int restarts() const { return restarts_; }

private:
    const SolveOptions& options_;
    Candidate best_;
    std::vector<std::uint8_t> best_canonical_;
    int agreeing_ = 0;
    int since_best_ = 0;
    int restarts_ = 0;
};

// The blocks that the search scores: a few already tell stencils apart, and
// every move costs a lookup in each block searched.
std::u16string_view SearchedPart(std::u16string_view cryptogram, int size) {
    return cryptogram.substr(0, std::min(cryptogram.size(), kSearchedBlocks * BlockLength(size)));
}

// The result of a stencil: the order of its chunks chosen on the searched
// blocks, then the whole cryptogram read through it.
SolveResult MakeResult(const LanguageModel& model, int size, std::u16string_view cryptogram,
                       std::span<const std::uint8_t> turns) {
    const std::u16string_view searched = SearchedPart(cryptogram, size);
    OrderChoice choice = ChooseOrder(model, size, turns, searched);
    SolveResult result;
    result.size = size;
    result.blocks = static_cast<int>(cryptogram.size() / BlockLength(size));
    result.language = model.language();
    result.stencil = StencilOfTurns(size, turns, choice.rotation);
    result.key = KeyText(result.stencil);
    result.text = searched.size() == cryptogram.size() ? std::move(choice.text)
                                                       : DecryptBlocks(result.stencil, cryptogram);
    // The fill of a short message reads as nonsense: the message alone is rated.
    const std::size_t message = MessageLength(result.text);
    result.score_per_character = model.ScorePerCharacter(
        std::u16string_view(result.text).substr(0, message >= 16 ? message : result.text.size()));
    result.order_margin = choice.margin;
    result.order_close = choice.margin < kCloseOrderMargin;
    return result;
}

SolveProgress MakeProgress(const LanguageModel& model, int size, std::u16string_view searched,
                           std::span<const std::uint8_t> turns, Clock::time_point start,
                           int restarts) {
    SolveResult snapshot = MakeResult(model, size, searched, turns);
    return {SecondsSince(start), snapshot.score_per_character, std::move(snapshot.text),
            std::move(snapshot.stencil), restarts};
}

SolveResult Annealing(std::u16string_view cryptogram, const LanguageModel& model, int size,
                      const SolveOptions& options, std::stop_token stop,
                      const ProgressCallback& progress, Clock::time_point start) {
    const std::u16string_view searched = SearchedPart(cryptogram, size);
    const std::vector<SymbolClass> classes = ClassesOf(model.language(), searched);
    const int blocks = static_cast<int>(searched.size() / BlockLength(size));
    const AnnealingPlan plan = DefaultPlan(size, blocks);
    const std::vector<std::int16_t> search_table =
        MayHoldFiller(searched) ? FillerTolerantTable(model) : std::vector<std::int16_t>{};
    const int thread_count =
        options.threads > 0 ? options.threads
                            : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    SharedSearch shared;
    shared.workers_running = thread_count;
    std::atomic<int> next_restart{0};
    std::stop_source workers_stop;
    const std::stop_callback forward_cancel(stop, [&] { workers_stop.request_stop(); });

    StoppingRule rule(options);
    std::optional<StopReason> reason;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < thread_count; ++i) {
            workers.emplace_back([&, token = workers_stop.get_token()] {
                StencilSearchState state(model, size, classes, search_table);
                const ImprovementHook offer = [&](const std::vector<std::uint8_t>& turns,
                                                  std::int64_t score) {
                    shared.Offer(turns, score);
                };
                while (!token.stop_requested()) {
                    const int restart = next_restart.fetch_add(1);
                    if (restart >= options.max_restarts) {
                        break;
                    }
                    SearchRandom random(RestartSeed(options.seed, restart));
                    AnnealingOutcome outcome = Anneal(state, random, plan, token, offer);
                    if (outcome.stopped) {
                        break;
                    }
                    shared.Finish(restart, {std::move(outcome.turns), outcome.score});
                }
                {
                    const std::lock_guard lock(shared.mutex);
                    --shared.workers_running;
                }
                shared.changed.notify_all();
            });
        }

        std::size_t decided = 0;
        auto last_report = start - kProgressInterval;
        while (!reason) {
            std::optional<Candidate> to_report;
            {
                std::unique_lock lock(shared.mutex);
                shared.changed.wait_for(lock, kPollInterval);
                while (!reason && decided < shared.finished.size() && shared.finished[decided]) {
                    reason = rule.Add(*shared.finished[decided]);
                    ++decided;
                }
                // Workers also end when cancelled: the token is asked first.
                if (!reason && stop.stop_requested()) {
                    reason = StopReason::kCancelled;
                }
                if (!reason && shared.workers_running == 0) {
                    reason = StopReason::kRestartLimit;
                }
                const bool due = Clock::now() - last_report >= kProgressInterval;
                if (progress && !shared.best_seen.turns.empty() &&
                    (shared.best_seen_changed || due)) {
                    to_report = shared.best_seen;
                    shared.best_seen_changed = false;
                }
            }
            if (!reason && options.seconds > 0 && SecondsSince(start) >= options.seconds) {
                reason = StopReason::kTimeLimit;
            }
            if (to_report && !reason) {
                progress(
                    MakeProgress(model, size, searched, to_report->turns, start, rule.restarts()));
                last_report = Clock::now();
            }
        }
        workers_stop.request_stop();
    }

    const bool by_rule = *reason == StopReason::kConfirmed || *reason == StopReason::kHeld ||
                         *reason == StopReason::kRestartLimit;
    Candidate chosen = by_rule ? rule.best() : shared.best_seen;
    int agreeing = rule.agreeing();
    if (!by_rule) {
        // Any restart, finished in whatever order, that reached the same grille.
        const std::vector<std::uint8_t> canonical = CanonicalTurns(chosen.turns);
        agreeing = 0;
        for (const std::optional<Candidate>& candidate : shared.finished) {
            agreeing += candidate && candidate->score == chosen.score &&
                                CanonicalTurns(candidate->turns) == canonical
                            ? 1
                            : 0;
        }
    }
    if (chosen.turns.empty()) {
        chosen.turns.assign(static_cast<std::size_t>(size * size), 0);
    }
    SolveResult result = MakeResult(model, size, cryptogram, chosen.turns);
    result.restarts = static_cast<int>(std::count_if(shared.finished.begin(), shared.finished.end(),
                                                     [](const auto& c) { return c.has_value(); }));
    if (by_rule) {
        result.restarts = rule.restarts();
    }
    result.agreeing_restarts = agreeing;
    result.stop_reason = *reason;
    result.confidence = Confidence(model, result.score_per_character, agreeing, false);
    return result;
}

SolveResult SolveForSize(std::u16string_view cryptogram, const LanguageModel& model, int size,
                         const SolveOptions& options, std::stop_token stop,
                         const ProgressCallback& progress, Clock::time_point start) {
    const bool exhaustive = options.method == SearchMethod::kExhaustive ||
                            (options.method == SearchMethod::kAutomatic && size <= 3);
    if (!exhaustive) {
        return Annealing(cryptogram, model, size, options, stop, progress, start);
    }
    const ExhaustiveOutcome outcome =
        SearchEveryStencil(model, size, SearchedPart(cryptogram, size), stop);
    SolveResult result = MakeResult(model, size, cryptogram, outcome.turns);
    result.restarts = 1;
    result.agreeing_restarts = 1;
    result.stop_reason = outcome.stopped ? StopReason::kCancelled : StopReason::kExhausted;
    result.confidence = Confidence(model, result.score_per_character, 1, !outcome.stopped);
    if (progress && !outcome.stopped) {
        progress({SecondsSince(start), result.score_per_character, result.text, result.stencil, 1});
    }
    return result;
}

// The sizes whose blocks fill the cryptogram exactly, largest first.
std::vector<int> CandidateSizes(std::size_t length, const SolveOptions& options) {
    std::vector<int> sizes;
    for (int size = kMaxGrilleSize; size >= kMinGrilleSize; --size) {
        const bool fits = length > 0 && length % BlockLength(size) == 0;
        const bool allowed = options.method != SearchMethod::kExhaustive || size <= 3;
        if (fits && allowed && (!options.size || *options.size == size)) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

}  // namespace

SolveOutcome Solve(std::u16string_view cryptogram, const LanguageModel& model,
                   const SolveOptions& options, std::stop_token stop,
                   const ProgressCallback& progress) {
    const Clock::time_point start = Clock::now();
    const std::vector<int> sizes = CandidateSizes(cryptogram.size(), options);
    if (sizes.empty()) {
        if (options.method == SearchMethod::kExhaustive) {
            return {std::nullopt, SolveError{"every stencil can be tried only up to N = 3"}};
        }
        return {std::nullopt,
                SolveError{"a cryptogram of " + std::to_string(cryptogram.size()) +
                           " characters is no whole number of blocks of 4N\u00B2 characters "
                           "(N from 2 to 15: 16, 36, 64, ..., 900)"}};
    }
    // A length that several sizes fill is tried size after size, from the
    // largest, until one reads as the language does.
    std::optional<SolveResult> best;
    for (const int size : sizes) {
        // The time limit counts from the start of the whole solve.
        if (best && options.seconds > 0 && SecondsSince(start) >= options.seconds) {
            break;
        }
        SolveResult result = SolveForSize(cryptogram, model, size, options, stop, progress, start);
        if (!best || result.score_per_character > best->score_per_character) {
            best = std::move(result);
        }
        if (best->confidence >= kConvincing || best->stop_reason == StopReason::kCancelled ||
            best->stop_reason == StopReason::kTimeLimit) {
            break;
        }
    }
    best->seconds = SecondsSince(start);
    return {std::move(best), std::nullopt};
}

}  // namespace zilmarin::analysis
