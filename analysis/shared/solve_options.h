#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/shared/known_words.h"
#include "grille/convention.h"
#include "grille/stencil.h"

// What a solve is asked: its limits, its search, what is known of the answer.
namespace zilmarin::analysis {

inline constexpr double kDefaultSolveSeconds = 120;
// The same seed every time, so that a class sees the same answer on every machine.
inline constexpr std::uint64_t kDefaultSolveSeed = 1;

enum class SearchMethod {
    kAutomatic,   // every stencil for N = 2 and 3, annealing from N = 4
    kExhaustive,  // every stencil (only for N = 2 and 3)
    kAnnealing,   // simulated annealing with restarts
};

// The shortest first look at a cryptogram before the search may call it
// unreadable (FirstLookSeconds): the product's, unless a request sets its own.
inline constexpr double kFirstLookSeconds = 10;

struct SolveOptions {
    double seconds = kDefaultSolveSeconds;  // time limit; 0 for none
    std::uint64_t seed = kDefaultSolveSeed;
    int threads = 0;  // 0: one per core
    // The search on the calling thread, starting none: for a build without
    // threads (the page where the browser gives it no shared memory).
    bool on_calling_thread = false;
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

struct SolveProgress {
    double seconds = 0;
    double score_per_character = 0;  // nats
    std::u16string text;             // the best stencil's decryption so far
    Stencil stencil;                 // the best stencil so far (empty for an odd side)
    int restarts = 0;                // restarts finished
};

using ProgressCallback = std::function<void(const SolveProgress&)>;

}  // namespace zilmarin::analysis
