#pragma once

#include <cstddef>
#include <vector>

#include "analysis/search/solver.h"
#include "grille/convention.h"

// What a solve tries, in order: the sizes and grille conventions whose blocks
// fill the cryptogram.
namespace zilmarin::analysis {

// The largest side whose every stencil is scored (N = 3: at most 9 orbits).
inline constexpr int kLargestSideSearchedWhole = 6;

// The sizes whose blocks fill the cryptogram exactly: those searched whole first
// (they take moments and are certain), then the others from the largest.
std::vector<int> CandidateSizes(std::size_t length, const SolveOptions& options);

// The conventions tried, in order: those asked for whose blocks fill the
// cryptogram (of a partly known stencil, the even sides of its size), or else
// the window's convention at every size that fits.
std::vector<GrilleConvention> CandidateConventions(std::size_t length, const SolveOptions& options);

}  // namespace zilmarin::analysis
