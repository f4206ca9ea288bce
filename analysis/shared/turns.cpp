#include "analysis/shared/turns.h"

namespace zilmarin::analysis {

std::vector<std::uint8_t> RotatedTurns(std::span<const std::uint8_t> turns, int rotation) {
    std::vector<std::uint8_t> rotated(turns.begin(), turns.end());
    for (std::uint8_t& turn : rotated) {
        turn = static_cast<std::uint8_t>((turn + rotation) & 3);
    }
    return rotated;
}

std::vector<std::uint8_t> CanonicalTurns(std::span<const std::uint8_t> turns) {
    return turns.empty() ? std::vector<std::uint8_t>{} : RotatedTurns(turns, 4 - turns[0]);
}

Stencil StencilOfTurns(int size, std::span<const std::uint8_t> turns, int rotation) {
    const std::vector<std::uint8_t> rotated = RotatedTurns(turns, rotation);
    return StencilFromTurns(size, rotated);
}

std::vector<std::uint8_t> TurnsOfStencil(const Stencil& stencil) {
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(stencil.size * stencil.size));
    for (int orbit = 0; orbit < stencil.size * stencil.size; ++orbit) {
        const auto cells = OrbitCells(orbit, stencil.size);
        for (int turn = 0; turn < 4; ++turn) {
            if (stencil.IsHole(cells[static_cast<std::size_t>(turn)])) {
                turns[static_cast<std::size_t>(orbit)] = static_cast<std::uint8_t>(turn);
            }
        }
    }
    return turns;
}

}  // namespace zilmarin::analysis
