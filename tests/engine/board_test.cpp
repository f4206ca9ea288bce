#include <gtest/gtest.h>

#include "engine/board.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::U16;

Board NumberedBoard(int side) {
    Board board;
    board.SetColumnCount(side);
    board.SetRowCount(side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            board.SetCell(column, row, U16(std::to_string(row * side + column)));
        }
    }
    return board;
}

TEST(QuarterTurn, MovesEveryCellAlongItsOrbitAndBackAfterFourTurns) {
    Board board = NumberedBoard(4);
    const Board original = board;
    // Orbits of a 4 × 4 board: (0,0) → (3,0) → (3,3) → (0,3), (1,0) → (3,1) → (2,3) → (0,2).
    const std::vector<std::vector<CellPosition>> orbits = {
        {{0, 0}, {3, 0}, {3, 3}, {0, 3}},
        {{1, 0}, {3, 1}, {2, 3}, {0, 2}},
    };
    for (int turn = 1; turn <= 4; ++turn) {
        QuarterTurn(board);
        for (const auto& orbit : orbits) {
            const CellPosition start = orbit[0];
            const CellPosition now = orbit[turn % 4];
            EXPECT_EQ(board.Cell(now.column, now.row), original.Cell(start.column, start.row))
                << "turn " << turn;
        }
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(board.Cell(column, row), original.Cell(column, row));
        }
    }
}

TEST(ReadKey, OnlyTheOpaqueMarkReadsAsCovered) {
    Board board;
    board.SetColumnCount(4);
    board.SetRowCount(4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            board.SetCell(column, row, kOpaqueMark);
        }
    }
    EXPECT_EQ(ReadKey(board), U16("0000000000000000"));
    board.SetCell(1, 0, u"");
    board.SetCell(2, 1, u"A");
    board.SetCell(3, 1, u"\u2588\u2588");  // two blocks are not the mark
    board.SetCell(0, 2, u"12");
    EXPECT_EQ(ReadKey(board), U16("0100001110000000"));
}

TEST(Board, ResizingHidesTextsAndClearingReachesPastTheColumnCount) {
    Board board = NumberedBoard(6);
    board.SetColumnCount(2);
    board.SetRowCount(2);
    EXPECT_EQ(ReadKey(board).size(), 4u);
    board.ClearRows();  // rows 0 and 1, every stored column
    board.SetColumnCount(6);
    board.SetRowCount(6);
    EXPECT_EQ(board.Cell(5, 1), u"");
    EXPECT_EQ(board.Cell(5, 2), u"17");
    EXPECT_EQ(board.Cell(40, 40), u"");
    board.SetCell(40, 40, u"x");  // beyond the stored area: grows, never faults
    EXPECT_EQ(board.Cell(40, 40), u"x");
    EXPECT_EQ(board.Cell(5, 2), u"17");
    board.SetCell(-1, 3, u"y");
    EXPECT_EQ(board.Cell(-1, 3), u"");
}

TEST(Board, ReportsChangedCellsThenEverythingPastItsLimit) {
    Board board;
    board.SetColumnCount(30);
    board.SetRowCount(30);
    board.TakeChanges();
    board.SetCell(2, 3, u"a");
    board.SetCell(2, 3, u"a");  // unchanged: not reported again
    Board::Changes changes = board.TakeChanges();
    EXPECT_FALSE(changes.everything);
    ASSERT_EQ(changes.cells.size(), 1u);
    EXPECT_EQ(changes.cells[0], (CellPosition{2, 3}));
    QuarterTurn(board);
    board.SetCell(0, 0, u"b");
    for (int column = 0; column < 30; ++column) {
        for (int row = 0; row < 30; ++row) {
            board.SetCell(column, row, u"z");
        }
    }
    EXPECT_TRUE(board.TakeChanges().everything);
    EXPECT_FALSE(board.TakeChanges().everything);
}

}  // namespace
}  // namespace zilmarin
