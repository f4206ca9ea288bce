#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "grille/geometry.h"
#include "grille/marks.h"

namespace zilmarin {

// A square (or any rectangular) grid of UTF-16 cell texts.
//
// Resizing only changes which cells are visible: texts outside a smaller size are
// kept and come back when the board grows again. Clearing a row empties it also
// beyond the column count. Reads outside the stored area give the empty text and
// writes there grow the storage, so no address can fault.
class Board {
public:
    int ColumnCount() const { return column_count_; }
    int RowCount() const { return row_count_; }
    void SetColumnCount(int count);
    void SetRowCount(int count);

    const std::u16string& Cell(int column, int row) const;
    void SetCell(int column, int row, std::u16string_view text);

    // Empties rows 0 .. RowCount() - 1, every stored column of each.
    void ClearRows();
    void ClearRow(int row);

    // What changed since the last call, for a view that repaints only that.
    // `everything` is set when a resize or a large change makes a list pointless.
    struct Changes {
        bool everything = false;
        std::vector<CellPosition> cells;
    };
    Changes TakeChanges();

private:
    void NoteChange(int column, int row);
    void NoteEverything();

    int column_count_ = 0;
    int row_count_ = 0;
    // Stored texts, row-major, rows of `stored_columns_` cells each.
    std::vector<std::u16string> cells_;
    int stored_columns_ = 0;
    int stored_rows_ = 0;
    Changes changes_;
};

// Turns the whole board a quarter turn clockwise: row r, column c goes to row c,
// column M - 1 - r, with M the row count.
void QuarterTurn(Board& board);

// The grille key of the board as it lies: "1" for every cell that is not the
// opaque mark, "0" for every one that is, row by row.
std::u16string ReadKey(const Board& board);

}  // namespace zilmarin
