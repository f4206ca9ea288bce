#include "analysis/search/solver.h"

#include <algorithm>
#include <chrono>

#include "analysis/reading/alternatives.h"
#include "analysis/reading/calibration.h"
#include "analysis/reading/partial_reading.h"
#include "analysis/reading/readings_under.h"
#include "analysis/reading/result_reading.h"
#include "analysis/reading/word_doubt.h"
#include "analysis/reading/writing_mistakes.h"
#include "analysis/search/candidates.h"
#include "analysis/search/convention_search.h"
#include "analysis/search/letter_mistakes.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/cribs.h"

namespace zilmarin::analysis {

namespace {

using Clock = std::chrono::steady_clock;
using namespace reading;
// A reading this sure ends the trial of conventions.
constexpr double kSettled = 0.9;
// The most a message below the unicity length is believed: short of convincing.
constexpr double kBelowUnicityConfidence = 0.45;

bool Convincing(const SolveResult& result, const Cribs& cribs) {
    // Fill that nothing in the cryptogram speaks for (letters padded with
    // letters) may be message of another size read wrongly.
    const bool unproven_fill = result.padding == PaddingKind::kOwnLetters && HasFill(result);
    return result.confidence >= kConvincing && !unproven_fill &&
           HoldsCribs(MessageOf(result), cribs);
}

// A search that was cancelled, or that ran out of the whole solve's time (not
// only its own look's).
bool Final(const SolveResult& result, bool out_of_time) {
    return result.stop_reason == StopReason::kCancelled ||
           (result.stop_reason == StopReason::kTimeLimit && out_of_time);
}

// Conventions searched as one look: a convention and its twin turned the other way.
int LookCount(const std::vector<GrilleConvention>& conventions) {
    return static_cast<int>(std::count_if(
        conventions.begin(), conventions.end(), [&](const GrilleConvention& convention) {
            return convention.turn == TurnDirection::kClockwise ||
                   !Holds(conventions, TurnedOtherWay(convention));
        }));
}

// Mistakes are named in the window's turn when the search may find it, and a
// grille of the other turn is no mistake when it may find that too.
MistakeFrame MistakeFrameFor(GrilleConvention found,
                             const std::vector<GrilleConvention>& conventions) {
    GrilleConvention clockwise = found;
    clockwise.turn = TurnDirection::kClockwise;
    const GrilleConvention frame = Holds(conventions, clockwise) ? clockwise : found;
    return {frame.turn, Holds(conventions, TurnedOtherWay(frame))};
}

bool OutOfTime(const SolveOptions& options, Clock::time_point start) {
    return options.seconds > 0 && SecondsSince(start) >= options.seconds;
}

// Why the cryptogram's length cannot be searched under any convention asked for.
SolveError LengthRefusal(std::size_t length, const SolveOptions& options) {
    if (!options.conventions.empty()) {
        return {"a cryptogram of " + std::to_string(length) +
                    " characters is no whole number of blocks of any convention asked for",
                {}};
    }
    if (options.method == SearchMethod::kExhaustive) {
        return {"every stencil can be tried only up to N = 3", {}};
    }
    return {"a cryptogram of " + std::to_string(length) +
                " characters is no whole number of blocks of 4N\u00B2 characters "
                "(N from 2 to 15: 16, 36, 64, ..., 900)",
            {}};
}

// The readings of the conventions and of the window's own among them.
struct Looks {
    SolveResult best;
    std::optional<SolveResult> window_reading;
};

// A length that several sizes (or conventions) fill is tried one after another, each searched
// until its restarts agree, until one reads as the language does.
Looks LookAtEach(const SolveRun& run, const std::vector<GrilleConvention>& conventions,
                 const SolveOptions& options) {
    SolveOptions first_look = options;
    first_look.keep_searching_while_unreadable = false;
    std::optional<SolveResult> best;
    std::optional<SolveResult> window_reading;
    std::vector<GrilleConvention> read_already;
    // Each look is short, so that the last conventions are looked at even when
    // the first ones are slow (a loaded machine); the likeliest is searched on
    // afterwards in the time left.
    const int looks = LookCount(conventions);
    const double look_seconds =
        options.seconds > 0 && looks > 1 ? options.seconds / (looks + 1) : 0;
    const auto look_under = [&](const GrilleConvention& convention) {
        if (look_seconds > 0) {
            first_look.seconds = std::min(options.seconds, SecondsSince(run.start) + look_seconds);
        }
        first_look.allowed_turns = AllowedTurnsUnder(convention, options.allowed_turns);
        return SolveUnder(run, convention, first_look);
    };
    for (const GrilleConvention& convention : conventions) {
        // The time limit counts from the start of the whole solve.
        if (best && OutOfTime(options, run.start)) {
            break;
        }
        if (Holds(read_already, convention)) {
            continue;
        }
        SolveResult result = look_under(convention);
        if (IsDefaultConvention(convention) && !window_reading) {
            window_reading = result;
        }
        // Both ways of turning are searched when both are asked for: each ring
        // joins the chunks in its own order, and a small block's joins can
        // lead one search astray where the other finds the stencil.
        if (const GrilleConvention other = TurnedOtherWay(convention); Holds(conventions, other)) {
            result =
                BetterOfBothTurns(std::move(result), other, run.cryptogram, run.model, options);
            read_already.push_back(other);
            if (!Final(result, OutOfTime(options, run.start))) {
                SolveResult turned = BetterOfBothTurns(look_under(other), convention,
                                                       run.cryptogram, run.model, options);
                result = LikelierReading(std::move(result), std::move(turned), run.cryptogram);
            }
        }
        best = best ? LikelierReading(std::move(*best), std::move(result), run.cryptogram)
                    : std::move(result);
        // A reading merely convincing leaves the other conventions a look: a
        // message written backwards can read a little as the language through
        // the window's grille.
        if ((Convincing(*best, options.cribs) && best->confidence >= kSettled) ||
            Final(*best, OutOfTime(options, run.start))) {
            break;
        }
    }
    return {std::move(*best), std::move(window_reading)};
}

// A look cut short by its own share of the time is searched on, even when it
// reads well: its restarts had not agreed yet. When nothing reads well, the
// likeliest size (and convention) is searched on too, with restarts of its own,
// until the time limit.
void SearchOn(const SolveRun& run, const std::vector<GrilleConvention>& conventions,
              const SolveOptions& options, SolveResult& best) {
    const bool out_of_time = OutOfTime(options, run.start);
    const bool look_cut_short = best.stop_reason == StopReason::kTimeLimit && !out_of_time;
    const bool searched_whole = best.stop_reason == StopReason::kExhausted;
    if (!(look_cut_short ||
          (options.keep_searching_while_unreadable && !Convincing(best, options.cribs))) ||
        Final(best, out_of_time) || searched_whole || run.stop.stop_requested()) {
        return;
    }
    SolveOptions more = options;
    more.seed = options.seed ^ 0x5DEECE66DULL;
    more.allowed_turns = AllowedTurnsUnder(best.convention, options.allowed_turns);
    SolveResult result = SolveUnder(run, best.convention, more);
    if (const GrilleConvention other = TurnedOtherWay(result.convention);
        Holds(conventions, other)) {
        result = BetterOfBothTurns(std::move(result), other, run.cryptogram, run.model, options);
    }
    const StopReason reason = result.stop_reason;
    best = LikelierReading(std::move(best), std::move(result), run.cryptogram);
    best.stop_reason = reason;
}

// The answer read around writing mistakes and partial readings, and its
// confidence weighed against known words, alternatives and the unicity length.
SolveResult Weighed(const SolveRun& run, const std::vector<GrilleConvention>& conventions,
                    const SolveOptions& options, SolveResult best) {
    const LanguageModel& model = run.model;
    // The mistakes people make in writing a cryptogram, read around when they
    // explain its text better than a faultless writing does.
    // Not once cancelled: the user is waiting for the search to end.
    if (!run.stop.stop_requested() && best.stop_reason != StopReason::kCancelled) {
        best = ReadAroundWritingMistakes(std::move(best), run.cryptogram, model,
                                         MistakeFrameFor(best.convention, conventions));
    }
    best = DoubtPartialReading(std::move(best), model);
    best = DoubtUnknownWords(std::move(best), model);
    const std::vector<std::uint8_t> allowed =
        AllowedTurnsUnder(best.convention, options.allowed_turns);
    best = DoubtBesideKnownWords(std::move(best), model, run.cryptogram, allowed);
    // A text without a word the user knows is in the message is not that message.
    best.missing_cribs = MissingCribs(MessageOf(best), options.cribs);
    if (!best.missing_cribs.empty()) {
        best.confidence = 0;
    }
    best.seconds = SecondsSince(run.start);
    // An answer is only as sure as it stands out from what reads about as well.
    best.confidence *= ShareBesideAlternatives(best);
    // The known words a message holds settle some of the key's choices.
    if (!options.cribs.empty() && best.missing_cribs.empty()) {
        best.shortest_unique_message = ShortestUniqueMessageFor(
            model, OpenKeyBits(model.language(), best.convention, run.cryptogram) -
                       CribBits(model, options.cribs, best.message_length));
    }
    // A message shorter than a stencil of its size can be told from may read as
    // well through stencils no search has met: it is never called sure.
    if (TooShortToBeSure(best)) {
        const double share = static_cast<double>(best.message_length) /
                             static_cast<double>(best.shortest_unique_message);
        best.confidence = std::min(best.confidence, kBelowUnicityConfidence * share);
    }
    // The rating said as the share of such readings that proved right.
    best.confidence = CalibratedConfidence(best.confidence);
    return best;
}

}  // namespace

SolveOutcome Solve(std::u16string_view cryptogram, const LanguageModel& model,
                   const SolveOptions& options, std::stop_token stop,
                   const ProgressCallback& progress) {
    const Clock::time_point start = Clock::now();
    if (const std::optional<std::u16string> crib = CribThatCannotFit(cryptogram, options.cribs)) {
        return {std::nullopt, SolveError{"no stencil can read a known word: the cryptogram "
                                         "lacks some of its characters",
                                         *crib}};
    }
    if (options.look_for_letter_mistakes &&
        !LetterMistakeFits(cryptogram.size(), options).empty()) {
        return SolveAroundLetterMistakes(cryptogram, model, options, stop, progress);
    }
    const std::vector<GrilleConvention> conventions =
        CandidateConventions(cryptogram.size(), options);
    if (conventions.empty()) {
        return {std::nullopt, LengthRefusal(cryptogram.size(), options)};
    }
    const SolveRun run{cryptogram, model, stop, progress, start};
    Looks looks = LookAtEach(run, conventions, options);
    SolveResult& best = looks.best;
    SearchOn(run, conventions, options, best);
    // The window's reading stays the answer when nothing reads as the language does. A reading
    // that does, doubted only for fill it cannot prove or a known word it lacks, speaks for its
    // own convention: the window's reading of the same cryptogram may be nonsense.
    if (looks.window_reading && !Convincing(best, options.cribs) && best.confidence < kConvincing) {
        best = KeepTheWindowsReading(std::move(*looks.window_reading), std::move(best), cryptogram);
    }
    return {Weighed(run, conventions, options, std::move(best)), std::nullopt};
}

}  // namespace zilmarin::analysis
