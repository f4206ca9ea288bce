/*
 * Compares restarts by their CanonicalTurns, so that stencils a quarter turn apart count as one:
 * OtherOutcomes lists the distinct rivals of the chosen answer, and RestartsReaching counts the
 * restarts that agree with given turns.
 */
#include "analysis/search/restart_outcomes.h"

#include <algorithm>

#include "analysis/reading/alternatives.h"
#include "analysis/shared/turns.h"

namespace zilmarin::analysis::restarts {

std::vector<std::vector<std::uint8_t>> OtherOutcomes(
    const std::vector<std::optional<Candidate>>& finished,
    const std::vector<std::uint8_t>& chosen) {
    std::vector<const Candidate*> outcomes;
    for (const std::optional<Candidate>& candidate : finished) {
        if (candidate) {
            outcomes.push_back(&*candidate);
        }
    }
    // The sort is stable, so equal scores stay in the order of their restart numbers.
    std::stable_sort(outcomes.begin(), outcomes.end(),
                     [](const Candidate* a, const Candidate* b) { return a->score > b->score; });
    // Seeding the list with the chosen stencil keeps it and its quarter turns out of the result.
    std::vector<std::vector<std::uint8_t>> seen{CanonicalTurns(chosen)};
    std::vector<std::vector<std::uint8_t>> others;
    for (const Candidate* candidate : outcomes) {
        std::vector<std::uint8_t> canonical = CanonicalTurns(candidate->turns);
        if (std::find(seen.begin(), seen.end(), canonical) == seen.end()) {
            seen.push_back(std::move(canonical));
            // The turns go out as the restart left them; the canonical form serves the comparison
            // alone.
            others.push_back(candidate->turns);
        }
        if (others.size() == kAlternativesRead) {
            break;
        }
    }
    return others;
}

int RestartsReaching(const std::vector<std::optional<Candidate>>& finished,
                     const std::vector<std::uint8_t>& turns) {
    const std::vector<std::uint8_t> canonical = CanonicalTurns(turns);
    return static_cast<int>(std::count_if(finished.begin(), finished.end(), [&](const auto& c) {
        // A restart number without an outcome is an empty slot and is not counted.
        return c && CanonicalTurns(c->turns) == canonical;
    }));
}

}  // namespace zilmarin::analysis::restarts
