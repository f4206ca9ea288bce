#include "analysis/search/solver.h"

#include <algorithm>
#include <chrono>

#include "analysis/reading/alternatives.h"
#include "analysis/reading/partial_reading.h"
#include "analysis/reading/readings_under.h"
#include "analysis/reading/result_reading.h"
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
    if (conventions.empty() && !options.conventions.empty()) {
        return {std::nullopt, SolveError{"a cryptogram of " + std::to_string(cryptogram.size()) +
                                             " characters is no whole number of blocks of any "
                                             "convention asked for",
                                         {}}};
    }
    if (conventions.empty()) {
        if (options.method == SearchMethod::kExhaustive) {
            return {std::nullopt, SolveError{"every stencil can be tried only up to N = 3", {}}};
        }
        return {std::nullopt,
                SolveError{"a cryptogram of " + std::to_string(cryptogram.size()) +
                               " characters is no whole number of blocks of 4N\u00B2 characters "
                               "(N from 2 to 15: 16, 36, 64, ..., 900)",
                           {}}};
    }
    // A length that several sizes (or conventions) fill is tried one after another, each searched
    // until its restarts agree, until one reads as the language does.
    SolveOptions first_look = options;
    first_look.keep_searching_while_unreadable = false;
    std::optional<SolveResult> best;
    std::optional<SolveResult> window_reading;
    std::vector<GrilleConvention> read_already;
    const auto out_of_time = [&] {
        return options.seconds > 0 && SecondsSince(start) >= options.seconds;
    };
    // Each look is short, so that the last conventions are looked at even when
    // the first ones are slow (a loaded machine); the likeliest is searched on
    // afterwards in the time left.
    const int looks = LookCount(conventions);
    const double look_seconds =
        options.seconds > 0 && looks > 1 ? options.seconds / (looks + 1) : 0;
    for (const GrilleConvention& convention : conventions) {
        // The time limit counts from the start of the whole solve.
        if (best && out_of_time()) {
            break;
        }
        if (Holds(read_already, convention)) {
            continue;
        }
        if (look_seconds > 0) {
            first_look.seconds = std::min(options.seconds, SecondsSince(start) + look_seconds);
        }
        first_look.allowed_turns = AllowedTurnsUnder(convention, options.allowed_turns);
        SolveResult result =
            SolveUnder(cryptogram, model, convention, first_look, stop, progress, start);
        if (IsDefaultConvention(convention) && !window_reading) {
            window_reading = result;
        }
        // Both ways of turning are searched when both are asked for: each ring
        // joins the chunks in its own order, and a small block's joins can
        // lead one search astray where the other finds the stencil.
        if (const GrilleConvention other = TurnedOtherWay(convention); Holds(conventions, other)) {
            result = BetterOfBothTurns(std::move(result), other, cryptogram, model, options);
            read_already.push_back(other);
            if (!Final(result, out_of_time())) {
                if (look_seconds > 0) {
                    first_look.seconds =
                        std::min(options.seconds, SecondsSince(start) + look_seconds);
                }
                first_look.allowed_turns = AllowedTurnsUnder(other, options.allowed_turns);
                SolveResult turned = BetterOfBothTurns(
                    SolveUnder(cryptogram, model, other, first_look, stop, progress, start),
                    convention, cryptogram, model, options);
                result = LikelierReading(std::move(result), std::move(turned), cryptogram);
            }
        }
        best = best ? LikelierReading(std::move(*best), std::move(result), cryptogram)
                    : std::move(result);
        // A reading merely convincing leaves the other conventions a look: a
        // message written backwards can read a little as the language through
        // the window's grille.
        if ((Convincing(*best, options.cribs) && best->confidence >= kSettled) ||
            Final(*best, out_of_time())) {
            break;
        }
    }
    // A look cut short by its own share of the time is searched on, even when
    // it reads well: its restarts had not agreed yet.
    const bool look_cut_short = best->stop_reason == StopReason::kTimeLimit && !out_of_time();
    // Nothing reads well: the likeliest size (and convention) is searched on, with restarts of
    // its own, until the time limit.
    const bool searched_whole = best->stop_reason == StopReason::kExhausted;
    if ((look_cut_short ||
         (options.keep_searching_while_unreadable && !Convincing(*best, options.cribs))) &&
        !Final(*best, out_of_time()) && !searched_whole && !stop.stop_requested()) {
        SolveOptions more = options;
        more.seed = options.seed ^ 0x5DEECE66DULL;
        more.allowed_turns = AllowedTurnsUnder(best->convention, options.allowed_turns);
        SolveResult result =
            SolveUnder(cryptogram, model, best->convention, more, stop, progress, start);
        if (const GrilleConvention other = TurnedOtherWay(result.convention);
            Holds(conventions, other)) {
            result = BetterOfBothTurns(std::move(result), other, cryptogram, model, options);
        }
        const StopReason reason = result.stop_reason;
        best = LikelierReading(std::move(*best), std::move(result), cryptogram);
        best->stop_reason = reason;
    }
    // The window's reading stays the answer when nothing reads as the language does. A reading
    // that does, doubted only for fill it cannot prove or a known word it lacks, speaks for its
    // own convention: the window's reading of the same cryptogram may be nonsense.
    if (window_reading && !Convincing(*best, options.cribs) && best->confidence < kConvincing) {
        best = KeepTheWindowsReading(std::move(*window_reading), std::move(*best), cryptogram);
    }
    // The mistakes people make in writing a cryptogram, read around when they
    // explain its text better than a faultless writing does.
    // Not once cancelled: the user is waiting for the search to end.
    if (!stop.stop_requested() && best->stop_reason != StopReason::kCancelled) {
        best = ReadAroundWritingMistakes(std::move(*best), cryptogram, model,
                                         MistakeFrameFor(best->convention, conventions));
    }
    best = DoubtPartialReading(std::move(*best), model);
    // A text without a word the user knows is in the message is not that message.
    best->missing_cribs = MissingCribs(MessageOf(*best), options.cribs);
    if (!best->missing_cribs.empty()) {
        best->confidence = 0;
    }
    best->seconds = SecondsSince(start);
    // An answer is only as sure as it stands out from what reads about as well.
    best->confidence *= ShareBesideAlternatives(*best);
    // The known words a message holds settle some of the key's choices.
    if (!options.cribs.empty() && best->missing_cribs.empty()) {
        best->shortest_unique_message = ShortestUniqueMessageFor(
            model, OpenKeyBits(model.language(), best->convention, cryptogram) -
                       CribBits(model, options.cribs, best->message_length));
    }
    // A message shorter than a stencil of its size can be told from may read as
    // well through stencils no search has met: it is never called sure.
    if (TooShortToBeSure(*best)) {
        const double share = static_cast<double>(best->message_length) /
                             static_cast<double>(best->shortest_unique_message);
        best->confidence = std::min(best->confidence, kBelowUnicityConfidence * share);
    }
    return {std::move(best), std::nullopt};
}

}  // namespace zilmarin::analysis
