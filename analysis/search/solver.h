#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/shared/solve_options.h"
#include "analysis/shared/solve_result.h"

namespace zilmarin::analysis {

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
