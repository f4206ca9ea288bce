#pragma once

#include <chrono>
#include <stop_token>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/search/solver.h"
#include "grille/convention.h"

// One convention searched: by annealing, restarts in parallel until they agree,
// or, for a small side, every stencil; Solve tries the conventions in turn.
namespace zilmarin::analysis {

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What stays the same through one solve: the cryptogram and its language's
// model, the caller's stop and progress, and the moment the whole solve began,
// from which the time limit of every search in it counts.
struct SolveRun {
    std::u16string_view cryptogram;
    const LanguageModel& model;
    std::stop_token stop;
    const ProgressCallback& progress;
    std::chrono::steady_clock::time_point start;
};

SolveResult SolveUnder(const SolveRun& run, const GrilleConvention& convention,
                       const SolveOptions& options);

}  // namespace zilmarin::analysis
