#include "grille/stencil.h"

#include <algorithm>

namespace zilmarin {

namespace {
int HolesIn(const Stencil& stencil, const std::array<CellPosition, 4>& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [&](CellPosition cell) { return stencil.IsHole(cell); }));
}
}  // namespace

std::optional<Stencil> EvenStencilOf(const Stencil& stencil) {
    if (stencil.side % 2 != 0) {
        return std::nullopt;
    }
    return stencil;
}

std::vector<DrawnHole> DrawHoleNumbers(int size, RandomSource& random) {
    const int holes = size * size;
    std::vector<DrawnHole> draws;
    draws.reserve(static_cast<std::size_t>(holes));
    std::vector<bool> drawn(static_cast<std::size_t>(holes) + 1, false);
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        for (int count = 0; count < QuadrantQuota(quadrant, size); ++count) {
            int number = random.Uniform(holes) + 1;
            while (drawn[static_cast<std::size_t>(number)]) {
                number = random.Uniform(holes) + 1;
            }
            drawn[static_cast<std::size_t>(number)] = true;
            draws.push_back({number, quadrant});
        }
    }
    return draws;
}

Stencil StencilFromDraws(int size, std::span<const DrawnHole> draws) {
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(size) * size, 0);
    for (const DrawnHole& draw : draws) {
        turns[static_cast<std::size_t>(draw.number - 1)] =
            static_cast<std::uint8_t>(draw.quadrant - 1);
    }
    return StencilFromTurns(2 * size, turns);
}

Stencil RandomStencil(int size, RandomSource& random) {
    return StencilFromDraws(size, DrawHoleNumbers(size, random));
}

Stencil RandomStencilOfSide(int side, RandomSource& random) {
    if (side % 2 == 0) {
        return RandomStencil(side / 2, random);
    }
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(OrbitCount(side)));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Uniform(4));
    }
    return StencilFromTurns(side, turns);
}

Stencil StencilFromTurns(int side, std::span<const std::uint8_t> turns, TurnDirection turn) {
    Stencil stencil{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 0)};
    const int orbits = std::min(static_cast<int>(turns.size()), OrbitCount(side));
    for (int orbit = 0; orbit < orbits; ++orbit) {
        stencil.holes[CellIndex(Orbit(side, orbit, turn)[turns[orbit] & 3], side)] = 1;
    }
    return stencil;
}

std::optional<std::uint8_t> HolePlace(const Stencil& stencil, int orbit, TurnDirection turn) {
    const auto cells = Orbit(stencil.side, orbit, turn);
    const auto hole = std::find_if(cells.begin(), cells.end(),
                                   [&](CellPosition cell) { return stencil.IsHole(cell); });
    if (hole == cells.end()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(hole - cells.begin());
}

std::optional<std::vector<std::uint8_t>> TurnsOf(const Stencil& stencil, TurnDirection turn) {
    std::vector<std::uint8_t> turns;
    turns.reserve(static_cast<std::size_t>(OrbitCount(stencil.side)));
    for (int orbit = 0; orbit < OrbitCount(stencil.side); ++orbit) {
        if (HolesIn(stencil, Orbit(stencil.side, orbit)) != 1) {
            return std::nullopt;
        }
        turns.push_back(*HolePlace(stencil, orbit, turn));
    }
    return turns;
}

std::optional<OrbitFault> FindOrbitFault(const Stencil& stencil) {
    for (int orbit = 0; orbit < OrbitCount(stencil.side); ++orbit) {
        const auto cells = Orbit(stencil.side, orbit);
        const int holes = HolesIn(stencil, cells);
        if (holes != 1) {
            return OrbitFault{orbit, holes, cells};
        }
    }
    // The centre lies under the stencil in every position: a hole there would
    // be written through four times.
    if (HasCentre(stencil.side) && stencil.IsHole(CentreOf(stencil.side))) {
        const CellPosition centre = CentreOf(stencil.side);
        return OrbitFault{-1, 1, {centre, centre, centre, centre}};
    }
    return std::nullopt;
}

}  // namespace zilmarin
