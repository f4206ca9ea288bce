#include "grille/stencil.h"

#include <algorithm>

namespace zilmarin {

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
    return StencilFromTurns(size, turns);
}

Stencil RandomStencil(int size, RandomSource& random) {
    return StencilFromDraws(size, DrawHoleNumbers(size, random));
}

Stencil StencilFromTurns(int size, std::span<const std::uint8_t> turns) {
    Stencil stencil{size, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(size) * size, 0)};
    const int orbits = std::min(static_cast<int>(turns.size()), size * size);
    for (int orbit = 0; orbit < orbits; ++orbit) {
        const CellPosition hole = OrbitCells(orbit, size)[turns[orbit] & 3];
        stencil.holes[static_cast<std::size_t>(hole.row) * stencil.Side() + hole.column] = 1;
    }
    return stencil;
}

std::optional<OrbitFault> FindOrbitFault(const Stencil& stencil) {
    for (int orbit = 0; orbit < stencil.size * stencil.size; ++orbit) {
        const auto cells = OrbitCells(orbit, stencil.size);
        const auto holes = std::count_if(cells.begin(), cells.end(),
                                         [&](CellPosition cell) { return stencil.IsHole(cell); });
        if (holes != 1) {
            return OrbitFault{orbit, static_cast<int>(holes), cells};
        }
    }
    return std::nullopt;
}

std::vector<std::uint32_t> BlockOrder(const Stencil& stencil) {
    const int side = stencil.Side();
    std::vector<std::uint32_t> order;
    order.reserve(stencil.CellCount());
    // The stencil turned p times covers cell x exactly when the stencil as laid
    // covers x turned back p times, that is turned forward 4 - p times.
    for (int position = 0; position < 4; ++position) {
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                CellPosition laid{column, row};
                for (int turn = 0; turn < (4 - position) % 4; ++turn) {
                    laid = QuarterTurnedCell(laid, side);
                }
                if (stencil.IsHole(laid)) {
                    order.push_back(static_cast<std::uint32_t>(row * side + column));
                }
            }
        }
    }
    return order;
}

}  // namespace zilmarin
