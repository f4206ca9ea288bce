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

TEST(Board, EachViewSeesTheChangesSinceItsOwnRevision) {
    Board board;
    board.SetColumnCount(30);
    board.SetRowCount(30);
    const Board::Revision first_view = board.CurrentRevision();
    board.SetCell(2, 3, u"a");
    board.SetCell(2, 3, u"a");  // unchanged: no revision, not listed again
    const Board::Revision second_view = board.CurrentRevision();
    board.SetCell(4, 5, u"b");
    board.ClearRow(3);

    // Asking does not consume: both views get their own changes, every time.
    for (int asked = 0; asked < 2; ++asked) {
        const Board::Changes first = board.ChangesSince(first_view);
        EXPECT_FALSE(first.everything);
        EXPECT_EQ(first.cells, (std::vector<CellPosition>{{2, 3}, {4, 5}, {2, 3}}));
        const Board::Changes second = board.ChangesSince(second_view);
        EXPECT_FALSE(second.everything);
        EXPECT_EQ(second.cells, (std::vector<CellPosition>{{4, 5}, {2, 3}}));
    }
    const Board::Changes none = board.ChangesSince(board.CurrentRevision());
    EXPECT_FALSE(none.everything);
    EXPECT_TRUE(none.cells.empty());
}

TEST(Board, EverythingChangedForAViewOlderThanAResizeOrTheLog) {
    Board board;
    board.SetColumnCount(30);
    board.SetRowCount(30);
    const Board::Revision before_resize = board.CurrentRevision();
    board.SetCell(0, 0, u"a");
    board.SetColumnCount(2);
    const Board::Revision after_resize = board.CurrentRevision();
    board.SetColumnCount(2);  // the same size: no change
    EXPECT_EQ(board.CurrentRevision(), after_resize);
    EXPECT_TRUE(board.ChangesSince(before_resize).everything);
    EXPECT_TRUE(board.ChangesSince(after_resize).cells.empty());
    EXPECT_FALSE(board.ChangesSince(after_resize).everything);
    // A revision this board never had is another board's: nothing is known of it.
    EXPECT_TRUE(board.ChangesSince(after_resize + 1).everything);

    // Many more changes than the log holds, as many quarter turns of a full board make.
    board.SetColumnCount(30);
    const Board::Revision old_view = board.CurrentRevision();
    for (int turn = 0; turn < 4; ++turn) {
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 30; ++column) {
                board.SetCell(column, row, turn % 2 == 0 ? u"x" : u"y");
            }
        }
    }
    EXPECT_TRUE(board.ChangesSince(old_view).everything);
    // A recent view still gets its cells, however long the board has been in use.
    const Board::Revision recent_view = board.CurrentRevision() - Board::kChangeLogLength;
    const Board::Changes recent = board.ChangesSince(recent_view);
    EXPECT_FALSE(recent.everything);
    ASSERT_EQ(recent.cells.size(), Board::kChangeLogLength);
    EXPECT_EQ(recent.cells.back(), (CellPosition{29, 29}));

    // A copy carries its revision and changes, for a view that follows it instead.
    const Board copy = board;
    EXPECT_EQ(copy.ChangesSince(recent_view).cells, recent.cells);
}

}  // namespace
}  // namespace zilmarin
