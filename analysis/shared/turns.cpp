/*
 * Converts between turn lists and stencils, with RotatedTurns doing the arithmetic for both
 * functions that rotate.
 */
#include "analysis/shared/turns.h"

namespace zilmarin::analysis {

std::vector<std::uint8_t> RotatedTurns(std::span<const std::uint8_t> turns, int rotation) {
    std::vector<std::uint8_t> rotated(turns.begin(), turns.end());
    for (std::uint8_t& turn : rotated) {
        // The mask wraps the sum into 0 to 3, negative sums included: turn 1 with rotation -2
        // gives 3.
        turn = static_cast<std::uint8_t>((turn + rotation) & 3);
    }
    return rotated;
}

std::vector<std::uint8_t> CanonicalTurns(std::span<const std::uint8_t> turns) {
    // Turns 3, 1, 0 are rotated by 1 and become 0, 2, 1.
    return turns.empty() ? std::vector<std::uint8_t>{} : RotatedTurns(turns, 4 - turns[0]);
}

Stencil StencilOfTurns(int size, std::span<const std::uint8_t> turns, int rotation) {
    const std::vector<std::uint8_t> rotated = RotatedTurns(turns, rotation);
    return StencilFromTurns(2 * size, rotated);
}

std::vector<std::uint8_t> TurnsOfStencil(const Stencil& stencil) {
    // A turning grille's turns; an orbit that holds no hole takes turn 0.
    return TurnsOf(stencil).value_or(
        std::vector<std::uint8_t>(static_cast<std::size_t>(OrbitCount(stencil.side)), 0));
}

}  // namespace zilmarin::analysis
