#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "grille/geometry.h"
#include "grille/random_source.h"

namespace zilmarin {

// A stencil of 2N × 2N cells: which cells are holes, row by row.
struct Stencil {
    int size = 0;                     // N, 2 to 15
    std::vector<std::uint8_t> holes;  // 4N² entries, 1 for a hole

    int Side() const { return 2 * size; }
    std::size_t CellCount() const { return holes.size(); }
    bool IsHole(CellPosition cell) const {
        return holes[static_cast<std::size_t>(cell.row) * Side() + cell.column] != 0;
    }
    friend bool operator==(const Stencil&, const Stencil&) = default;
};

// One drawn hole: the number and the quadrant in which the cell bearing it
// becomes a hole; (0, 0) in an empty entry.
struct DrawnHole {
    std::int32_t number = 0;
    std::int32_t quadrant = 0;
    friend bool operator==(const DrawnHole&, const DrawnHole&) = default;
};

// The N² draws of a new stencil, as a generation makes them: for quadrants 1 to 4
// in turn, QuadrantQuota numbers each from 1 to N², every number drawn again
// until it is one not drawn before.
std::vector<DrawnHole> DrawHoleNumbers(int size, RandomSource& random);

// The stencil those draws make: number k in quadrant q is the hole of orbit k - 1
// after q - 1 quarter turns.
Stencil StencilFromDraws(int size, std::span<const DrawnHole> draws);

// A new random stencil, with the same draws as a generation on the board.
Stencil RandomStencil(int size, RandomSource& random);

// The stencil with the hole of orbit k at its turns[k]-th place (0 to 3) of
// OrbitCells; turns has N² entries.
Stencil StencilFromTurns(int size, std::span<const std::uint8_t> turns);

// The first orbit that does not hold exactly one hole, when there is one: such
// a stencil is no turning grille, as its four positions miss or repeat cells.
struct OrbitFault {
    int orbit = 0;
    int holes = 0;
    std::array<CellPosition, 4> cells{};
};
std::optional<OrbitFault> FindOrbitFault(const Stencil& stencil);

// Where each character of a block goes: position i of the block is written into
// (and read back from) cell order[i], row by row, while the stencil lies in its
// four positions in turn, each a quarter turn clockwise from the one before. For
// a turning grille this is a permutation of the 4N² cells; any other stencil
// gives four entries for each of its holes.
std::vector<std::uint32_t> BlockOrder(const Stencil& stencil);

}  // namespace zilmarin
