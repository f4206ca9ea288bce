#include "engine/board.h"

#include "grille/key_format.h"

#include <algorithm>

namespace zilmarin {

namespace {
const std::u16string& EmptyText() {
    static const std::u16string empty;
    return empty;
}
}  // namespace

void Board::SetColumnCount(int count) {
    count = std::max(count, 0);
    if (count != column_count_) {
        column_count_ = count;
        NoteEverything();
    }
}

void Board::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count != row_count_) {
        row_count_ = count;
        NoteEverything();
    }
}

const std::u16string& Board::Cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= stored_columns_ || row >= stored_rows_) {
        return EmptyText();
    }
    return cells_[static_cast<std::size_t>(row) * stored_columns_ + column];
}

void Board::SetCell(int column, int row, std::u16string_view text) {
    if (column < 0 || row < 0) {
        return;
    }
    if (column >= stored_columns_ || row >= stored_rows_) {
        if (text.empty()) {
            return;  // an unstored cell is empty already
        }
        // Room for the whole visible board at once, so that filling it cell by cell
        // does not move the storage again with every new column and row.
        const int new_columns = std::max({stored_columns_, column + 1, column_count_});
        const int new_rows = std::max({stored_rows_, row + 1, row_count_});
        std::vector<std::u16string> grown(static_cast<std::size_t>(new_columns) * new_rows);
        for (int r = 0; r < stored_rows_; ++r) {
            for (int c = 0; c < stored_columns_; ++c) {
                grown[static_cast<std::size_t>(r) * new_columns + c] =
                    std::move(cells_[static_cast<std::size_t>(r) * stored_columns_ + c]);
            }
        }
        cells_ = std::move(grown);
        stored_columns_ = new_columns;
        stored_rows_ = new_rows;
    }
    std::u16string& cell = cells_[static_cast<std::size_t>(row) * stored_columns_ + column];
    if (cell != text) {
        cell.assign(text);
        NoteChange(column, row);
    }
}

void Board::ClearRows() {
    for (int row = 0; row < row_count_; ++row) {
        ClearRow(row);
    }
}

void Board::ClearRow(int row) {
    if (row < 0 || row >= stored_rows_) {
        return;
    }
    for (int column = 0; column < stored_columns_; ++column) {
        std::u16string& cell = cells_[static_cast<std::size_t>(row) * stored_columns_ + column];
        if (!cell.empty()) {
            cell.clear();
            NoteChange(column, row);
        }
    }
}

Board::Changes Board::ChangesSince(Revision since) const {
    Changes changes;
    if (since == revision_) {
        return changes;
    }
    const Revision oldest_logged = revision_ - change_log_.size();
    if (since > revision_ || since < resized_at_ || since < oldest_logged) {
        changes.everything = true;
        return changes;
    }
    changes.cells.assign(change_log_.end() - static_cast<std::ptrdiff_t>(revision_ - since),
                         change_log_.end());
    return changes;
}

void Board::NoteChange(int column, int row) {
    ++revision_;
    change_log_.push_back({column, row});
    // Dropped a thousand at a time, so a change costs the same on average.
    if (change_log_.size() >= 2 * kChangeLogLength) {
        change_log_.erase(change_log_.begin(), change_log_.end() - kChangeLogLength);
    }
}

void Board::NoteEverything() {
    ++revision_;
    resized_at_ = revision_;
    change_log_.clear();
}

void QuarterTurn(Board& board) {
    const int size = board.RowCount();
    // The scratch copy that every cell is read back from.
    const Board scratch = board;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const CellPosition turned = QuarterTurnedCell({column, row}, size);
            board.SetCell(turned.column, turned.row, scratch.Cell(column, row));
        }
    }
}

void QuarterTurnBack(Board& board) {
    const int size = board.RowCount();
    const Board scratch = board;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            board.SetCell(row, size - 1 - column, scratch.Cell(column, row));
        }
    }
}

std::u16string ReadKey(const Board& board) {
    std::u16string key;
    key.reserve(static_cast<std::size_t>(board.RowCount()) * board.ColumnCount());
    for (int row = 0; row < board.RowCount(); ++row) {
        for (int column = 0; column < board.ColumnCount(); ++column) {
            key += KeyDigitOfCell(board.Cell(column, row));
        }
    }
    return key;
}

}  // namespace zilmarin
