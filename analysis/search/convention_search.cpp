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
#include "analysis/search/restart_outcomes.h"
#include "analysis/search/restarts.h"
#include "analysis/search/solve_policy.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/cribs.h"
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
using restarts::OtherOutcomes;
using restarts::RestartsReaching;
using restarts::SharedSearch;
using restarts::StoppingRule;
using namespace reading;

// What every restart of one convention's annealing searches with: the blocks
// searched, their symbol classes, the plan, the fill's padding and letter case,
// and the table the moves are scored by.
struct AnnealingSetup {
    const LanguageModel& model;
    const GrilleConvention& convention;
    std::u16string_view searched;
    std::vector<SymbolClass> classes;
    AnnealingPlan plan;
    std::optional<PaddingModel> padding;
    std::optional<LetterCaseModel> letter_case;
    std::vector<std::int16_t> search_table;
    int thread_count = 1;

    // A state of the search, on the blocks searched, that keeps the known turns.
    StencilSearchState State(const SolveOptions& options) const {
        StencilSearchState state(model, convention, classes, search_table);
        state.RestrictTurns(options.allowed_turns);
        if (padding) {
            state.UsePadding(*padding, searched, letter_case);
        }
        return state;
    }
};

AnnealingSetup PrepareAnnealing(const SolveRun& run, const GrilleConvention& convention,
                                const SolveOptions& options) {
    const LanguageModel& model = run.model;
    const std::u16string_view searched = SearchedPart(run.cryptogram, convention);
    AnnealingSetup setup{model, convention, searched, ClassesOf(model.language(), searched), {}, {},
                         {},    {},         1};
    const int blocks = static_cast<int>(searched.size() / BlockLength(convention));
    setup.plan = PlanUnder(convention, blocks);
    // The cryptogram's last block may end in fill when the search reads it: the
    // text is then scored as a message followed by its fill. Further blocks are
    // all message, and a long cryptogram is searched on its first blocks only.
    setup.padding = PaddingFor(model, convention, run.cryptogram);
    setup.letter_case = LetterCaseModel::For(model.language(), searched);
    // Annealed with a message of one pass at least, the search builds a pass of
    // good text from whichever of each orbit's four letters fit, fill letters
    // among them, and stays there; a message as long as the block's marks tell
    // must read in the passes after it too.
    if (setup.padding && blocks == 1) {
        setup.plan.shortest_message =
            static_cast<int>(EstimateMessageLength(model, *setup.padding, searched).value_or(0));
    }
    setup.search_table = !setup.padding && MayHoldFiller(searched)
                             ? FillerTolerantTable(model, ProgramFillAlphabet(searched))
                             : std::vector<std::int16_t>{};
    if (!options.cribs.empty()) {
        setup.search_table = CribTable(model,
                                       setup.search_table.empty()
                                           ? model.table()
                                           : std::span<const std::int16_t>(setup.search_table),
                                       options.cribs);
    }
    setup.thread_count = options.threads > 0
                             ? options.threads
                             : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return setup;
}

// One worker: restarts taken in turn until the restarts run out or the token
// stops it, each offered to the others as it improves and handed in when done.
void SearchRestarts(const AnnealingSetup& setup, const SolveOptions& options, SharedSearch& shared,
                    std::atomic<int>& next_restart, std::stop_token token) {
    StencilSearchState state = setup.State(options);
    const ImprovementHook offer = [&](const std::vector<std::uint8_t>& turns, std::int64_t score) {
        shared.Offer(turns, score);
    };
    while (!token.stop_requested()) {
        const int restart = next_restart.fetch_add(1);
        if (restart >= options.max_restarts) {
            break;
        }
        SearchRandom random(RestartSeed(options.seed, restart));
        AnnealingOutcome outcome = Anneal(state, random, setup.plan, token, offer);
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
}

SolveProgress MakeProgress(const AnnealingSetup& setup, const SolveOptions& options,
                           std::span<const std::uint8_t> turns, Clock::time_point start,
                           int restarts) {
    SolveResult snapshot = MakeResult(setup.model, setup.convention, setup.searched, turns,
                                      setup.padding, options.allowed_turns);
    return {SecondsSince(start), snapshot.score_per_character, std::move(snapshot.text),
            std::move(snapshot.stencil), restarts};
}

// The restarts' outcomes read in the order of their numbers until the rule
// stops them, the time runs out or the caller cancels; the best stencil met
// reported as it improves and a few times a second.
StopReason AwaitRestarts(const SolveRun& run, const AnnealingSetup& setup,
                         const SolveOptions& options, SharedSearch& shared, StoppingRule& rule) {
    std::optional<StopReason> reason;
    std::size_t decided = 0;
    auto last_report = run.start - kProgressInterval;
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
            if (!reason && run.stop.stop_requested()) {
                reason = StopReason::kCancelled;
            }
            if (!reason && shared.workers_running == 0) {
                reason = StopReason::kRestartLimit;
            }
            const bool due = Clock::now() - last_report >= kProgressInterval;
            if (run.progress && !shared.best_seen.turns.empty() &&
                (shared.best_seen_changed || due)) {
                to_report = shared.best_seen;
                shared.best_seen_changed = false;
            }
        }
        if (!reason && options.seconds > 0 && SecondsSince(run.start) >= options.seconds) {
            reason = StopReason::kTimeLimit;
        }
        // A message too short to be sure stays unsure however long the search:
        // after the first look its best reading is the guess.
        if (!reason && rule.BestTooShort() &&
            SecondsSince(run.start) >=
                FirstLookSeconds((setup.convention.side + 1) / 2, options.first_look_seconds)) {
            reason = StopReason::kHeld;
        }
        if (to_report && !reason) {
            run.progress(
                MakeProgress(setup, options, to_report->turns, run.start, rule.restarts()));
            last_report = Clock::now();
        }
    }
    return *reason;
}

// The restarts one after another on the calling thread, for a build that has
// no threads: each handed to the rule as it ends. The time limit and the
// progress are looked at between restarts and whenever a restart improves, so
// the limit may be passed by part of a restart.
StopReason SearchOnCallingThread(const SolveRun& run, const AnnealingSetup& setup,
                                 const SolveOptions& options, SharedSearch& shared,
                                 StoppingRule& rule) {
    StencilSearchState state = setup.State(options);
    std::stop_source stop;
    const std::stop_callback forward_cancel(run.stop, [&] { stop.request_stop(); });
    const auto time_is_up = [&] {
        return options.seconds > 0 && SecondsSince(run.start) >= options.seconds;
    };
    auto last_report = run.start - kProgressInterval;
    const auto report = [&](bool only_when_due) {
        const bool due = Clock::now() - last_report >= kProgressInterval;
        if (!run.progress || shared.best_seen.turns.empty() || (only_when_due && !due) ||
            (!due && !shared.best_seen_changed)) {
            return;
        }
        shared.best_seen_changed = false;
        run.progress(
            MakeProgress(setup, options, shared.best_seen.turns, run.start, rule.restarts()));
        last_report = Clock::now();
    };
    const ImprovementHook offer = [&](const std::vector<std::uint8_t>& turns, std::int64_t score) {
        shared.Offer(turns, score);
        if (time_is_up()) {
            stop.request_stop();
        } else {
            report(true);
        }
    };
    for (int restart = 0; restart < options.max_restarts; ++restart) {
        if (run.stop.stop_requested()) {
            return StopReason::kCancelled;
        }
        SearchRandom random(RestartSeed(options.seed, restart));
        AnnealingOutcome outcome = Anneal(state, random, setup.plan, stop.get_token(), offer);
        if (outcome.stopped) {
            return run.stop.stop_requested() ? StopReason::kCancelled : StopReason::kTimeLimit;
        }
        shared.Finish(restart, {std::move(outcome.turns), outcome.score});
        if (const std::optional<StopReason> reason = rule.Add(*shared.finished.back())) {
            return *reason;
        }
        if (time_is_up()) {
            return StopReason::kTimeLimit;
        }
        report(false);
    }
    return StopReason::kRestartLimit;
}

// The stencil the search chose and how many restarts reached it.
struct Choice {
    Candidate chosen;
    int agreeing = 0;
};

// One block reads quickly: the answer and the next few restarts' outcomes
// are climbed once more by their reading, which may rate another above the
// search's best, and the best read is kept. Only where the reading knows
// more than the search, a message's fill or its known words: a full block
// the search reads right, and a rare name ("Naomi") would only lose a letter.
void ClimbChoiceByReading(const SolveRun& run, const AnnealingSetup& setup,
                          const SolveOptions& options, const SharedSearch& shared, Choice& choice) {
    if (setup.searched.size() != BlockLength(setup.convention) ||
        (!setup.padding && options.cribs.empty())) {
        return;
    }
    StencilSearchState state = setup.State(options);
    std::vector<std::vector<std::uint8_t>> starts =
        OtherOutcomes(shared.finished, choice.chosen.turns);
    starts.resize(std::min(starts.size(), kOutcomesClimbed - 1));
    starts.insert(starts.begin(), choice.chosen.turns);
    const ReadingPolish polish{setup.model, setup.convention, setup.searched, setup.padding,
                               options};
    BestReading best_read = ClimbEachByReading(polish, state, starts, run.stop, run.start);
    if (best_read.start != 0) {
        choice.agreeing = RestartsReaching(shared.finished, starts[best_read.start]);
    }
    choice.chosen.turns = std::move(best_read.climbed.turns);
}

Choice ChooseStencil(const GrilleConvention& convention, const SolveOptions& options,
                     const SharedSearch& shared, const StoppingRule& rule, bool by_rule) {
    Choice choice{by_rule ? rule.best() : shared.best_seen, rule.agreeing()};
    if (!by_rule) {
        choice.agreeing = RestartsReaching(shared.finished, choice.chosen.turns);
    }
    if (choice.chosen.turns.empty()) {
        choice.chosen.turns.assign(static_cast<std::size_t>(OrbitCount(convention.side)), 0);
        for (std::size_t orbit = 0; orbit < options.allowed_turns.size(); ++orbit) {
            choice.chosen.turns[orbit] = static_cast<std::uint8_t>(
                std::countr_zero(static_cast<unsigned>(options.allowed_turns[orbit])));
        }
    }
    return choice;
}

SolveResult Annealing(const SolveRun& run, const GrilleConvention& convention,
                      const SolveOptions& options) {
    const AnnealingSetup setup = PrepareAnnealing(run, convention, options);
    const LanguageModel& model = run.model;
    SharedSearch shared;
    shared.workers_running = setup.thread_count;
    std::atomic<int> next_restart{0};
    std::stop_source workers_stop;
    const std::stop_callback forward_cancel(run.stop, [&] { workers_stop.request_stop(); });

    StoppingRule rule(options, [&](const Candidate& candidate) {
        const SolveResult result = MakeResult(model, convention, setup.searched, candidate.turns,
                                              setup.padding, options.allowed_turns);
        const bool reads_well =
            ResultConfidence(model, result, kAgreementEnough, false) >= kConvincing &&
            HoldsCribs(MessageOf(result), options.cribs);
        return StoppingRule::Reading{reads_well || !options.keep_searching_while_unreadable,
                                     HasFill(result), TooShortToBeSure(result)};
    });
    StopReason reason = StopReason::kCancelled;
    if (options.on_calling_thread) {
        reason = SearchOnCallingThread(run, setup, options, shared, rule);
    } else {
        std::vector<std::jthread> workers;
        for (int i = 0; i < setup.thread_count; ++i) {
            workers.emplace_back([&, token = workers_stop.get_token()] {
                SearchRestarts(setup, options, shared, next_restart, token);
            });
        }
        reason = AwaitRestarts(run, setup, options, shared, rule);
        workers_stop.request_stop();
    }

    const bool by_rule = reason == StopReason::kConfirmed || reason == StopReason::kHeld ||
                         reason == StopReason::kRestartLimit;
    Choice choice = ChooseStencil(convention, options, shared, rule, by_rule);
    ClimbChoiceByReading(run, setup, options, shared, choice);
    const std::vector<std::uint8_t>& chosen = choice.chosen.turns;
    SolveResult result =
        MakeResult(model, convention, run.cryptogram, chosen, setup.padding, options.allowed_turns);
    result.restarts = static_cast<int>(std::count_if(shared.finished.begin(), shared.finished.end(),
                                                     [](const auto& c) { return c.has_value(); }));
    if (by_rule) {
        result.restarts = rule.restarts();
    }
    result.agreeing_restarts = choice.agreeing;
    result.stop_reason = reason;
    result.confidence = ResultConfidence(model, result, choice.agreeing, false);
    AddAlternatives(result, OtherOutcomes(shared.finished, chosen), model, run.cryptogram,
                    setup.padding, options.allowed_turns);
    // A message in one block with its fill: restarts that agree may all have
    // traded the same letter for fill.
    if (setup.padding && setup.searched.size() == BlockLength(convention)) {
        AddNeighbours(result, chosen, model, run.cryptogram, setup.padding, options.allowed_turns);
    }
    return result;
}

}  // namespace

SolveResult SolveUnder(const SolveRun& run, const GrilleConvention& convention,
                       const SolveOptions& options) {
    const std::u16string_view cryptogram = run.cryptogram;
    const LanguageModel& model = run.model;
    // Every stencil is searched only when nothing of it is known.
    const bool exhaustive =
        options.allowed_turns.empty() && (options.method == SearchMethod::kExhaustive ||
                                          (options.method == SearchMethod::kAutomatic &&
                                           convention.side <= kLargestSideSearchedWhole));
    if (!exhaustive) {
        return Annealing(run, convention, options);
    }
    const ExhaustiveOutcome outcome =
        SearchEveryStencilUnder(model, convention, SearchedPart(cryptogram, convention), run.stop);
    const std::optional<PaddingModel> padding = PaddingFor(model, convention, cryptogram);
    SolveResult result = MakeResult(model, convention, cryptogram, outcome.turns, padding, {});
    result.restarts = 1;
    result.agreeing_restarts = 1;
    result.stop_reason = outcome.stopped ? StopReason::kCancelled : StopReason::kExhausted;
    result.confidence = ResultConfidence(model, result, 1, !outcome.stopped);
    AddAlternatives(result, outcome.runners_up, model, cryptogram, padding, {});
    if (run.progress && !outcome.stopped) {
        run.progress(
            {SecondsSince(run.start), result.score_per_character, result.text, result.stencil, 1});
    }
    return result;
}

}  // namespace zilmarin::analysis
