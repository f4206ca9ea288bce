#pragma once

#include <string>

#include "analysis/solve.h"

namespace zilmarin::cli {

// Every field of the result that scripts may read; what the solver does not
// know is null.
std::string SolveResultJson(const analysis::SolveResult& result);

}  // namespace zilmarin::cli
