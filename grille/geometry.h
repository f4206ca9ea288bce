#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zilmarin {

struct CellPosition {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

enum class TurnDirection : std::uint8_t { kClockwise, kCounterClockwise };

constexpr TurnDirection Opposite(TurnDirection turn) {
    return turn == TurnDirection::kClockwise ? TurnDirection::kCounterClockwise
                                             : TurnDirection::kClockwise;
}

// Where a cell of a board with `side` rows and columns goes in a quarter turn
// clockwise: row r, column c goes to row c, column side - 1 - r.
constexpr CellPosition QuarterTurnedCell(CellPosition cell, int side) {
    return {side - 1 - cell.row, cell.column};
}

// Where a quarter turn in `turn` takes a cell of a board of `side`.
constexpr CellPosition TurnedCell(CellPosition cell, int side, TurnDirection turn) {
    return turn == TurnDirection::kClockwise ? QuarterTurnedCell(cell, side)
                                             : CellPosition{cell.row, side - 1 - cell.column};
}

// A cell's place when the board of `side` is read row by row.
constexpr std::size_t CellIndex(CellPosition cell, int side) {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(side) +
           static_cast<std::size_t>(cell.column);
}

constexpr bool HasCentre(int side) {
    return side % 2 != 0;
}

// The centre of an odd side, which every quarter turn leaves where it is.
constexpr CellPosition CentreOf(int side) {
    return {side / 2, side / 2};
}

// Orbits of the quarter turn on a board of `side`: ⌊side²/4⌋ of them, each of
// four cells; the centre of an odd side is in none.
constexpr int OrbitCount(int side) {
    return side * side / 4;
}

// Orbit k starts at the k-th cell, row by row, of the top left ⌊side/2⌋ rows
// by ⌈side/2⌉ columns; then come the cells where one, two and three quarter
// turns in `turn` take it. These cells and their three turns tile the board
// but for the centre of an odd side.
constexpr std::array<CellPosition, 4> Orbit(int side, int orbit,
                                            TurnDirection turn = TurnDirection::kClockwise) {
    const int width = side - side / 2;
    std::array<CellPosition, 4> cells{};
    cells[0] = {orbit % width, orbit / width};
    for (int step = 1; step < 4; ++step) {
        cells[step] = TurnedCell(cells[step - 1], side, turn);
    }
    return cells;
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

// The orbit of a cell of quadrant 1 of the window's 2N × 2N board: the cell
// itself and where one, two and three quarter turns clockwise take it. Orbit k
// is the one of the k-th cell of quadrant 1 read row by row; the cell bearing
// number k + 1 while a stencil is generated belongs to it in every quadrant.
constexpr std::array<CellPosition, 4> OrbitCells(int orbit, int size) {
    return Orbit(2 * size, orbit);
}

}  // namespace zilmarin
