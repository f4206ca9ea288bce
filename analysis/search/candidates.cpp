#include "analysis/search/candidates.h"

#include <algorithm>
#include <cmath>

#include "grille/blocks.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

std::vector<int> CandidateSizes(std::size_t length, const SolveOptions& options) {
    std::vector<int> sizes;
    // A partly known stencil has its size.
    if (!options.allowed_turns.empty()) {
        const int size = static_cast<int>(std::lround(std::sqrt(options.allowed_turns.size())));
        if (length > 0 && length % BlockLength(size) == 0) {
            sizes.push_back(size);
        }
        return sizes;
    }
    for (int size = kMaxGrilleSize; size >= kMinGrilleSize; --size) {
        const bool fits = length > 0 && length % BlockLength(size) == 0;
        const bool allowed = options.method != SearchMethod::kExhaustive || size <= 3;
        if (fits && allowed && (!options.size || *options.size == size)) {
            sizes.push_back(size);
        }
    }
    if (options.method == SearchMethod::kAutomatic) {
        std::stable_partition(sizes.begin(), sizes.end(), [](int size) { return size <= 3; });
    }
    return sizes;
}

std::vector<GrilleConvention> CandidateConventions(std::size_t length,
                                                   const SolveOptions& options) {
    std::vector<GrilleConvention> conventions;
    if (options.conventions.empty()) {
        for (const int size : CandidateSizes(length, options)) {
            conventions.push_back(GrilleConvention{.side = 2 * size});
        }
        return conventions;
    }
    const auto known_size = std::lround(std::sqrt(options.allowed_turns.size()));
    for (const GrilleConvention& convention : options.conventions) {
        const bool fits = length > 0 && convention.side >= kMinGrilleSide &&
                          convention.side <= kMaxGrilleSide &&
                          length % BlockLength(convention) == 0;
        const bool searchable = options.method != SearchMethod::kExhaustive ||
                                convention.side <= kLargestSideSearchedWhole;
        const bool known_fits = options.allowed_turns.empty() ||
                                (convention.side % 2 == 0 && convention.side / 2 == known_size);
        if (fits && searchable && known_fits) {
            conventions.push_back(convention);
        }
    }
    return conventions;
}

}  // namespace zilmarin::analysis
