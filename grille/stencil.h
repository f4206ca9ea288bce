#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "grille/geometry.h"
#include "grille/random_source.h"

namespace zilmarin {

// A stencil of side × side cells, any side from 2 to 30: which cells are
// holes, row by row. The window's grille is a stencil of an even side 2N, N
// from 2 to 15; the rules beside it (convention.h) take any side.
struct Stencil {
    int side = 0;
    std::vector<std::uint8_t> holes;  // side² entries, 1 for a hole

    int Side() const { return side; }
    // N of the window's grille: the side of one quadrant.
    int Size() const { return side / 2; }
    std::size_t CellCount() const { return holes.size(); }
    bool IsHole(CellPosition cell) const {
        return holes[static_cast<std::size_t>(cell.row) * side + cell.column] != 0;
    }
    friend bool operator==(const Stencil&, const Stencil&) = default;
};

// The window's stencil of the same holes: only an even side has one.
std::optional<Stencil> EvenStencilOf(const Stencil& stencil);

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

// The stencil of side 2N those draws make: number k in quadrant q is the hole
// of orbit k - 1 after q - 1 quarter turns.
Stencil StencilFromDraws(int size, std::span<const DrawnHole> draws);

// A new random stencil of side 2N, with the same draws as a generation on the
// board.
Stencil RandomStencil(int size, RandomSource& random);

// A new random stencil of any side. An even side is drawn exactly as the
// window draws it (RandomStencil); an odd side takes one uniform turn per
// orbit, so that every turning grille of that side is as likely.
Stencil RandomStencilOfSide(int side, RandomSource& random);

// The stencil with the hole of orbit k at its turns[k]-th cell (0 to 3) of
// Orbit(side, k, turn); turns has OrbitCount(side) entries.
Stencil StencilFromTurns(int side, std::span<const std::uint8_t> turns,
                         TurnDirection turn = TurnDirection::kClockwise);

// The place in Orbit(side, orbit, turn) of the orbit's first hole, if it has one.
std::optional<std::uint8_t> HolePlace(const Stencil& stencil, int orbit,
                                      TurnDirection turn = TurnDirection::kClockwise);

// The turn of each orbit's hole (its place in Orbit(side, k, turn)), when every
// orbit has exactly one.
std::optional<std::vector<std::uint8_t>> TurnsOf(const Stencil& stencil,
                                                 TurnDirection turn = TurnDirection::kClockwise);

// The first orbit that does not hold exactly one hole, when there is one: such
// a stencil is no turning grille, as its four positions miss or repeat cells.
// A hole in the centre of an odd side, which every position would write
// through, is orbit -1 with the centre four times.
struct OrbitFault {
    int orbit = 0;
    int holes = 0;
    std::array<CellPosition, 4> cells{};
};
std::optional<OrbitFault> FindOrbitFault(const Stencil& stencil);

}  // namespace zilmarin
