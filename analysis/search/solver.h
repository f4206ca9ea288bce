#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/reading/writing_mistake.h"
#include "analysis/search/cribs.h"
#include "grille/convention.h"
#include "grille/stencil.h"

namespace zilmarin::analysis {

enum class SearchMethod {
    kAutomatic,   // every stencil for N = 2 and 3, annealing from N = 4
    kExhaustive,  // every stencil (only for N = 2 and 3)
    kAnnealing,   // simulated annealing with restarts
};

// The shortest first look at a cryptogram before the search may call it
// unreadable (FirstLookSeconds): the product's, unless a request sets its own.
inline constexpr double kFirstLookSeconds = 10;

struct SolveOptions {
    double seconds = 120;  // time limit; 0 for none
    std::uint64_t seed = 1;
    int threads = 0;  // 0: one per core
    // N. When not given, every N whose blocks fill the cryptogram exactly is
    // tried, the largest first, until one gives a convincing result.
    std::optional<int> size;
    SearchMethod method = SearchMethod::kAutomatic;
    // Annealing stops once this many restarts have reached the best stencil
    // (up to a quarter turn) ...
    int confirmations = 2;
    // ... or once the best score has held through this many restarts since it
    // was first reached, or after this many restarts in all.
    int patience = 12;
    int max_restarts = 10000;
    // When the best text found reads poorly, go on searching (the likeliest
    // size, once every size has had a first search) until the time limit, rather
    // than stopping because restarts agree: agreement on nonsense only shows that
    // the search keeps falling into the same trap.
    bool keep_searching_while_unreadable = true;
    // ... unless, after the first look (FirstLookSeconds), nothing reads as any
    // language at all: the search then stops (StopReason::kUnreadable), since
    // a text that far from speech is seldom a grille's that more time finds.
    bool give_up_when_nothing_reads = true;
    // The first look lasts at least this long (larger blocks look longer).
    double first_look_seconds = kFirstLookSeconds;
    // What is known of the stencil (known_cells.h): for each orbit of the one
    // size it fixes, a bit for each turn that agrees with the known cells.
    // Empty when nothing is known.
    std::vector<std::uint8_t> allowed_turns;
    // Known words of the message and a known start of it: the search is drawn
    // to stencils whose text holds them, and trusts no text without them.
    Cribs cribs;
    // How the cryptogram may have been written, tried in this order until one
    // reads convincingly (AutoConventions gives every one that fits). Empty:
    // the window's convention, at every size that fits or at `size` (which
    // only then applies). Known turns apply to the even sides of their size.
    std::vector<GrilleConvention> conventions;
    // A length a letter short of whole blocks, or a letter over, is read with
    // the letter mended where it reads best (letter_mistakes.h).
    bool look_for_letter_mistakes = true;
};

enum class StopReason {
    kExhausted,     // every stencil was scored
    kConfirmed,     // enough restarts agreed on the best stencil
    kHeld,          // the best score held through `patience` restarts
    kRestartLimit,  // `max_restarts` restarts were run
    kTimeLimit,
    kCancelled,
    kUnreadable,  // after the first look nothing read as any language
};

struct SolveProgress {
    double seconds = 0;
    double score_per_character = 0;  // nats
    std::u16string text;             // the best stencil's decryption so far
    Stencil stencil;                 // the best stencil so far (empty for an odd side)
    int restarts = 0;                // restarts finished
};

// Another stencil whose text reads about as well as the answer's.
struct Alternative {
    GrilleConvention convention;
    std::u16string key;  // "0"/"1", row by row
    std::u16string text;
    std::size_t message_length = 0;
    double behind = 0;              // nats by which its text reads less likely than the answer's
    std::size_t message_start = 0;  // as SolveResult's
};

struct SolveResult {
    GrilleConvention convention;  // how the cryptogram was read
    int size = 0;                 // N of an even side; 0 for an odd one
    int blocks = 0;
    Language language = Language::kRussian;
    Stencil stencil;     // of an even side; empty for an odd one, whose key says it
    std::u16string key;  // "0"/"1", row by row, of the convention's side
    std::u16string text;
    // The text is read as a message and its fill, padded this way; the message
    // is the message_length code units from message_start: from the start, or,
    // for a backwards message read back, after its fill. No padding for a long
    // cryptogram, whose last block the search does not read.
    std::optional<PaddingKind> padding;
    std::size_t message_start = 0;
    std::size_t message_length = 0;
    // The shortest message a stencil of this size can be told from by reading
    // it in this cryptogram (ShortestUniqueMessageUnder): a message below it
    // may have other answers.
    std::size_t shortest_unique_message = 0;
    double score_per_character = 0;  // nats, over the message in the chosen order
    // Nats per character over the whole text, the fill at its padding's draws:
    // what readings of different sizes are compared by.
    double whole_score_per_character = 0;
    // 0 to 1: how well the text reads and how many restarts agree on it (see
    // Confidence), shared with the alternatives that read about as well.
    double confidence = 0;
    // Known words (and a known start) that the text lacks: it is then not the
    // message they were known of, and has no confidence.
    std::vector<std::u16string> missing_cribs;
    double order_margin = 0;   // nats by which the chosen chunk order won
    bool order_close = false;  // IsCloseOrder(order_margin, the model's writing)
    // Other stencils whose messages read within kAlternativeMargin nats of this
    // one, the closest first: the answer is then not unique.
    std::vector<Alternative> alternatives;
    // A mistake in writing the cryptogram that the text was read around;
    // nothing for a cryptogram read as written.
    std::optional<WritingMistake> mistake;
    // When the text reads in some of the stencil's positions and not in
    // others: whether each position (0 to 3) reads. Such a text is never
    // called probably right.
    std::optional<std::array<bool, 4>> positions_reading;
    int restarts = 0;
    int agreeing_restarts = 0;
    StopReason stop_reason = StopReason::kExhausted;
    double seconds = 0;
};

// The message of a result's text, without its fill.
inline std::u16string_view MessageOf(const SolveResult& result) {
    return std::u16string_view(result.text).substr(result.message_start, result.message_length);
}
inline std::u16string_view MessageOf(const Alternative& alternative) {
    return std::u16string_view(alternative.text)
        .substr(alternative.message_start, alternative.message_length);
}
// Whether the text holds fill beside its message.
inline bool HasFill(const SolveResult& result) {
    return result.message_length < result.text.size();
}

// A message amid its fill too short for its stencil to be told from others:
// Solve never calls it sure, and no longer search would.
inline bool TooShortToBeSure(const SolveResult& result) {
    return result.padding && result.message_length < result.shortest_unique_message;
}

using ProgressCallback = std::function<void(const SolveProgress&)>;

struct SolveError {
    std::string message;
    // The known word that no stencil can read, when that is why.
    std::u16string impossible_crib;
};

// Finds the turning grille whose decryption of the cryptogram scores best under
// the model. The cryptogram is one or more blocks of 4N² code units (or of a
// convention's block), all written through one stencil.
//
// Progress is reported on the calling thread when the best stencil improves
// and a few times a second; the stop token ends the search at once, returning
// the best stencil met.
//
// Determinism: with the same cryptogram, model, seed and options, the result is
// the same on every run and with any number of threads, unless the time limit
// or the stop token ends the search first. Restart r always starts from a state
// drawn from (seed, r) and runs a fixed number of moves, and the stopping rule
// reads the restarts' outcomes in the order of r, whichever thread finished
// them first; restarts that run beyond the point where the rule stops are
// dropped. A search ended by time or by the token returns the best stencil met
// so far, which depends on timing.
struct SolveOutcome {
    std::optional<SolveResult> result;
    std::optional<SolveError> error;
};
SolveOutcome Solve(std::u16string_view cryptogram, const LanguageModel& model,
                   const SolveOptions& options, std::stop_token stop = {},
                   const ProgressCallback& progress = {});

}  // namespace zilmarin::analysis
