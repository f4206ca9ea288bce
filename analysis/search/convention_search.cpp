#include "analysis/search/convention_search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "analysis/language/filler.h"
#include "analysis/language/padding.h"
#include "analysis/reading/alternatives.h"
#include "analysis/reading/certainty.h"
#include "analysis/reading/message_estimate.h"
#include "analysis/reading/readings_under.h"
#include "analysis/reading/result_reading.h"
#include "analysis/search/annealer.h"
#include "analysis/search/candidates.h"
#include "analysis/search/every_stencil.h"
#include "analysis/search/reading_polish.h"
#include "analysis/search/restarts.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"

namespace zilmarin::analysis {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// Restarts enough to count agreement as certain, when only the text is rated.
constexpr int kAgreementEnough = 16;

std::uint64_t RestartSeed(std::uint64_t seed, int restart) {
    return seed ^ (0xD1B54A32D192ED03ULL * static_cast<std::uint64_t>(restart + 1));
}

// The outcomes of a one-block search climbed by their reading.
constexpr std::size_t kOutcomesClimbed = 3;

using restarts::Candidate;
using restarts::SharedSearch;
using restarts::StoppingRule;
using namespace reading;

// The restarts' outcomes other than the one chosen, each stencil once (up to a
// quarter turn), the best first, as many as are read.
std::vector<std::vector<std::uint8_t>> OtherOutcomes(
    const std::vector<std::optional<Candidate>>& finished,
    const std::vector<std::uint8_t>& chosen) {
    std::vector<const Candidate*> outcomes;
    for (const std::optional<Candidate>& candidate : finished) {
        if (candidate) {
            outcomes.push_back(&*candidate);
        }
    }
    std::stable_sort(outcomes.begin(), outcomes.end(),
                     [](const Candidate* a, const Candidate* b) { return a->score > b->score; });
    std::vector<std::vector<std::uint8_t>> seen{CanonicalTurns(chosen)};
    std::vector<std::vector<std::uint8_t>> others;
    for (const Candidate* candidate : outcomes) {
        std::vector<std::uint8_t> canonical = CanonicalTurns(candidate->turns);
        if (std::find(seen.begin(), seen.end(), canonical) == seen.end()) {
            seen.push_back(std::move(canonical));
            others.push_back(candidate->turns);
        }
        if (others.size() == kAlternativesRead) {
            break;
        }
    }
    return others;
}

// Restarts, finished in whatever order, that reached the stencil (up to a quarter turn).
int RestartsReaching(const std::vector<std::optional<Candidate>>& finished,
                     const std::vector<std::uint8_t>& turns) {
    const std::vector<std::uint8_t> canonical = CanonicalTurns(turns);
    return static_cast<int>(std::count_if(finished.begin(), finished.end(), [&](const auto& c) {
        return c && CanonicalTurns(c->turns) == canonical;
    }));
}

SolveProgress MakeProgress(const LanguageModel& model, const GrilleConvention& convention,
                           std::u16string_view searched, std::span<const std::uint8_t> turns,
                           const std::optional<PaddingModel>& padding,
                           std::span<const std::uint8_t> allowed_turns, Clock::time_point start,
                           int restarts) {
    SolveResult snapshot = MakeResult(model, convention, searched, turns, padding, allowed_turns);
    return {SecondsSince(start), snapshot.score_per_character, std::move(snapshot.text),
            std::move(snapshot.stencil), restarts};
}

SolveResult Annealing(std::u16string_view cryptogram, const LanguageModel& model,
                      const GrilleConvention& convention, const SolveOptions& options,
                      std::stop_token stop, const ProgressCallback& progress,
                      Clock::time_point start) {
    const std::u16string_view searched = SearchedPart(cryptogram, convention);
    const std::vector<SymbolClass> classes = ClassesOf(model.language(), searched);
    const int blocks = static_cast<int>(searched.size() / BlockLength(convention));
    AnnealingPlan plan = PlanUnder(convention, blocks);
    // The cryptogram's last block may end in fill when the search reads it: the
    // text is then scored as a message followed by its fill. Further blocks are
    // all message, and a long cryptogram is searched on its first blocks only.
    const std::optional<PaddingModel> padding = PaddingFor(model, convention, cryptogram);
    const std::optional<LetterCaseModel> letter_case =
        LetterCaseModel::For(model.language(), searched);
    // Annealed with a message of one pass at least, the search builds a pass of
    // good text from whichever of each orbit's four letters fit, fill letters
    // among them, and stays there; a message as long as the block's marks tell
    // must read in the passes after it too.
    if (padding && blocks == 1) {
        plan.shortest_message =
            static_cast<int>(EstimateMessageLength(model, *padding, searched).value_or(0));
    }
    std::vector<std::int16_t> search_table = !padding && MayHoldFiller(searched)
                                                 ? FillerTolerantTable(model)
                                                 : std::vector<std::int16_t>{};
    if (!options.cribs.empty()) {
        search_table = CribTable(
            model,
            search_table.empty() ? model.table() : std::span<const std::int16_t>(search_table),
            options.cribs);
    }
    const int thread_count =
        options.threads > 0 ? options.threads
                            : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    SharedSearch shared;
    shared.workers_running = thread_count;
    std::atomic<int> next_restart{0};
    std::stop_source workers_stop;
    const std::stop_callback forward_cancel(stop, [&] { workers_stop.request_stop(); });

    StoppingRule rule(options, [&](const Candidate& candidate) {
        const SolveResult result = MakeResult(model, convention, searched, candidate.turns, padding,
                                              options.allowed_turns);
        const bool reads_well =
            ResultConfidence(model, result, kAgreementEnough, false) >= kConvincing &&
            HoldsCribs(MessageOf(result), options.cribs);
        return StoppingRule::Reading{reads_well || !options.keep_searching_while_unreadable,
                                     HasFill(result)};
    });
    std::optional<StopReason> reason;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < thread_count; ++i) {
            workers.emplace_back([&, token = workers_stop.get_token()] {
                StencilSearchState state(model, convention, classes, search_table);
                state.RestrictTurns(options.allowed_turns);
                if (padding) {
                    state.UsePadding(*padding, searched, letter_case);
                }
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
                progress(MakeProgress(model, convention, searched, to_report->turns, padding,
                                      options.allowed_turns, start, rule.restarts()));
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
        agreeing = RestartsReaching(shared.finished, chosen.turns);
    }
    if (chosen.turns.empty()) {
        chosen.turns.assign(static_cast<std::size_t>(OrbitCount(convention.side)), 0);
        for (std::size_t orbit = 0; orbit < options.allowed_turns.size(); ++orbit) {
            chosen.turns[orbit] = static_cast<std::uint8_t>(
                std::countr_zero(static_cast<unsigned>(options.allowed_turns[orbit])));
        }
    }
    // One block reads quickly: the answer and the next few restarts' outcomes
    // are climbed once more by their reading, which may rate another above the
    // search's best, and the best read is kept. Only where the reading knows
    // more than the search, a message's fill or its known words: a full block
    // the search reads right, and a rare name ("Naomi") would only lose a letter.
    if (searched.size() == BlockLength(convention) && (padding || !options.cribs.empty())) {
        StencilSearchState state(model, convention, classes, search_table);
        state.RestrictTurns(options.allowed_turns);
        if (padding) {
            state.UsePadding(*padding, searched, letter_case);
        }
        std::vector<std::vector<std::uint8_t>> starts =
            OtherOutcomes(shared.finished, chosen.turns);
        starts.resize(std::min(starts.size(), kOutcomesClimbed - 1));
        starts.insert(starts.begin(), chosen.turns);
        const ReadingPolish polish{model, convention, searched, padding, options};
        BestReading best_read = ClimbEachByReading(polish, state, starts, stop, start);
        if (best_read.start != 0) {
            agreeing = RestartsReaching(shared.finished, starts[best_read.start]);
        }
        chosen.turns = std::move(best_read.climbed.turns);
    }
    SolveResult result =
        MakeResult(model, convention, cryptogram, chosen.turns, padding, options.allowed_turns);
    result.restarts = static_cast<int>(std::count_if(shared.finished.begin(), shared.finished.end(),
                                                     [](const auto& c) { return c.has_value(); }));
    if (by_rule) {
        result.restarts = rule.restarts();
    }
    result.agreeing_restarts = agreeing;
    result.stop_reason = *reason;
    result.confidence = ResultConfidence(model, result, agreeing, false);
    AddAlternatives(result, OtherOutcomes(shared.finished, chosen.turns), model, cryptogram,
                    padding, options.allowed_turns);
    // A message in one block with its fill: restarts that agree may all have
    // traded the same letter for fill.
    if (padding && searched.size() == BlockLength(convention)) {
        AddNeighbours(result, chosen.turns, model, cryptogram, padding, options.allowed_turns);
    }
    return result;
}

}  // namespace

SolveResult SolveUnder(std::u16string_view cryptogram, const LanguageModel& model,
                       const GrilleConvention& convention, const SolveOptions& options,
                       std::stop_token stop, const ProgressCallback& progress,
                       std::chrono::steady_clock::time_point start) {
    // Every stencil is searched only when nothing of it is known.
    const bool exhaustive =
        options.allowed_turns.empty() && (options.method == SearchMethod::kExhaustive ||
                                          (options.method == SearchMethod::kAutomatic &&
                                           convention.side <= kLargestSideSearchedWhole));
    if (!exhaustive) {
        return Annealing(cryptogram, model, convention, options, stop, progress, start);
    }
    const ExhaustiveOutcome outcome =
        SearchEveryStencilUnder(model, convention, SearchedPart(cryptogram, convention), stop);
    const std::optional<PaddingModel> padding = PaddingFor(model, convention, cryptogram);
    SolveResult result = MakeResult(model, convention, cryptogram, outcome.turns, padding, {});
    result.restarts = 1;
    result.agreeing_restarts = 1;
    result.stop_reason = outcome.stopped ? StopReason::kCancelled : StopReason::kExhausted;
    result.confidence = ResultConfidence(model, result, 1, !outcome.stopped);
    AddAlternatives(result, outcome.runners_up, model, cryptogram, padding, {});
    if (progress && !outcome.stopped) {
        progress({SecondsSince(start), result.score_per_character, result.text, result.stencil, 1});
    }
    return result;
}

}  // namespace zilmarin::analysis
