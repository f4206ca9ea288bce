#pragma once

#include <cstddef>
#include <cstdint>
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

    // Every change of a cell text or of the size counts one revision, so that
    // each view of the board can remember the revision it last showed and ask
    // what changed since, whatever other views have asked meanwhile.
    using Revision = std::uint64_t;
    Revision CurrentRevision() const { return revision_; }

    // The cells changed after `since`, oldest first, a cell changed twice listed
    // twice. `everything` instead when the size changed since then, or when the
    // list no longer reaches back that far (or `since` is from another board).
    struct Changes {
        bool everything = false;
        std::vector<CellPosition> cells;
    };
    Changes ChangesSince(Revision since) const;

    // How many changed cells the board remembers at least.
    static constexpr std::size_t kChangeLogLength = 1024;

private:
    void NoteChange(int column, int row);
    void NoteEverything();

    int column_count_ = 0;
    int row_count_ = 0;
    // Stored texts, row-major, rows of `stored_columns_` cells each.
    std::vector<std::u16string> cells_;
    int stored_columns_ = 0;
    int stored_rows_ = 0;
    Revision revision_ = 0;
    // The last revision that changed the size: older views repaint whole.
    Revision resized_at_ = 0;
    // The cells of the latest revisions, one each, the newest last.
    std::vector<CellPosition> change_log_;
};

// Turns the whole board a quarter turn clockwise: row r, column c goes to row c,
// column M - 1 - r, with M the row count.
void QuarterTurn(Board& board);

// The same turn the other way: row r, column c goes to row M - 1 - c, column r.
void QuarterTurnBack(Board& board);

// The grille key of the board as it lies: "1" for every cell that is not the
// opaque mark, "0" for every one that is, row by row.
std::u16string ReadKey(const Board& board);

}  // namespace zilmarin
