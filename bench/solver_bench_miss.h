#pragma once

#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/search/solver.h"
#include "grille/convention.h"

namespace zilmarin::bench {

// For a text the solver read wrong: whether the search missed a better text,
// or its score, or the final reading's, prefers the wrong one. Printed under
// the miss in --verbose.
void PrintWhyMissed(const analysis::LanguageModel& model, const GrilleConvention& convention,
                    std::u16string_view cryptogram, const Stencil& truth,
                    const analysis::SolveResult& result);

}  // namespace zilmarin::bench
