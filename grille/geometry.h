#pragma once

#include <array>

namespace zilmarin {

struct CellPosition {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Where a cell of a board with `side` rows and columns goes in a quarter turn
// clockwise: row r, column c goes to row c, column side - 1 - r.
constexpr CellPosition QuarterTurnedCell(CellPosition cell, int side) {
    return {side - 1 - cell.row, cell.column};
}

// The top left cell of a quadrant (1 to 4, clockwise from the top left) of a
// board of 2N × 2N cells, N = size.
constexpr CellPosition QuadrantOrigin(int quadrant, int size) {
    switch (quadrant) {
        case 2:
            return {size, 0};
        case 3:
            return {size, size};
        case 4:
            return {0, size};
        default:
            return {0, 0};
    }
}

// Holes drawn for each quadrant: ⌊S/4⌋ for 1, 2, 3 and the rest for 4, S = N².
constexpr int QuadrantQuota(int quadrant, int size) {
    const int holes = size * size;
    return quadrant == 4 ? holes - 3 * (holes / 4) : holes / 4;
}

// The orbit of a cell of quadrant 1 under the quarter turn: the cell itself and
// where one, two and three quarter turns take it. Orbit k is the one of the k-th
// cell of quadrant 1 read row by row; the cell bearing number k + 1 while a
// stencil is generated belongs to it in every quadrant.
constexpr std::array<CellPosition, 4> OrbitCells(int orbit, int size) {
    const int side = 2 * size;
    std::array<CellPosition, 4> cells{};
    cells[0] = {orbit % size, orbit / size};
    for (int turn = 1; turn < 4; ++turn) {
        cells[turn] = QuarterTurnedCell(cells[turn - 1], side);
    }
    return cells;
}

}  // namespace zilmarin
