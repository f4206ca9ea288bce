#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/solve.h"
#include "cli/commands.h"

namespace zilmarin::cli {

struct SolveCommandOptions {
    std::string input;                                 // a file, or "-" / empty for standard input
    std::string language = "auto";                     // auto, ru, en, de or fr
    double seconds = analysis::kDefaultSolveSeconds;   // time limit; 0 for none
    std::uint64_t seed = analysis::kDefaultSolveSeed;  // the same seed, the same result
    bool json = false;
    bool groups = false;             // white space in the cryptogram is no part of it
    std::string known;               // the key's cells as 1, 0 or ?, or empty
    std::vector<std::string> cribs;  // words known to be in the message
    std::string starts_with;         // the message's known start
    bool keep_searching = false;     // to the time limit even when nothing reads
    std::string variants =
        "auto";  // auto: every grille convention that fits; default: the window's
};

// solve: finds the stencil of a cryptogram without its key. The key goes on the
// first line and the text on the second, as decrypt leaves them (or one JSON
// object). While it runs and standard error is a terminal, one line there shows
// the time, the best score and the start of the best text.
Outcome SolveCryptogram(const SolveCommandOptions& options);

}  // namespace zilmarin::cli
