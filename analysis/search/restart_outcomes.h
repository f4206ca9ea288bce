#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/search/restarts.h"

// What the restarts of one search reached, read after they end.
namespace zilmarin::analysis::restarts {

// The restarts' outcomes other than the one chosen, each stencil once (up to a
// quarter turn), the best first, as many as are read.
std::vector<std::vector<std::uint8_t>> OtherOutcomes(
    const std::vector<std::optional<Candidate>>& finished, const std::vector<std::uint8_t>& chosen);

// Restarts, finished in whatever order, that reached the stencil (up to a quarter turn).
int RestartsReaching(const std::vector<std::optional<Candidate>>& finished,
                     const std::vector<std::uint8_t>& turns);

}  // namespace zilmarin::analysis::restarts
