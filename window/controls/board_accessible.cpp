/*
 * Presents a BoardGrid to assistive technology as a table of cells, through Qt's accessibility
 * interfaces. BoardFactory hands Qt the table for a grid, and the table creates a cell the first
 * time its place is asked for, keeping the id under row and column. Cells store no text, only the
 * grid and their place, and look at the board when questioned. MakeBoardAccessible installs the
 * factory and reports moves of the current cell as focus changes.
 */
#include "window/controls/board_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <map>
#include <memory>

#include "grille/marks.h"
#include "presentation/board_grid.h"

namespace zilmarin {

namespace {

// What a cell says: its letter, «закрыто» under the stencil's plate, «пусто».
class BoardWords {
    Q_DECLARE_TR_FUNCTIONS(BoardWords)

public:
    static QString CellName(const std::u16string& text) {
        if (text.empty()) {
            return tr("пусто");
        }
        // Tested before the general case so that the plate is announced as a word and not as the
        // mark's raw character.
        if (text == kOpaqueMark) {
            return tr("закрыто");
        }
        return QString::fromStdU16String(text);
    }
    // Indexes count from 0 and spoken numbers from 1, so row 0 is announced as 1.
    static QString RowName(int row) { return tr("строка %1").arg(row + 1); }
    static QString ColumnName(int column) { return tr("столбец %1").arg(column + 1); }
};

// One cell of the board. It reads the board whenever it is asked, so a run's
// changes need no events to keep it true.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(BoardGrid* grid, int column, int row)
        : grid_(grid), column_(column), row_(row) {}

    // A cell can outlast what it describes: the grid may be destroyed, have no board, or hold a
    // smaller one. Column 5 is no longer valid once the board has 4 columns.
    bool isValid() const override {
        const Board* board = grid_ != nullptr ? grid_->GetBoard() : nullptr;
        return board != nullptr && column_ < board->ColumnCount() && row_ < board->RowCount();
    }
    // A cell has no QObject of its own, so events about it must name the board and a child index.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
            case QAccessible::Value:
                return BoardWords::CellName(grid_->GetBoard()->Cell(column_, row_));
            case QAccessible::Description:
                return BoardWords::RowName(row_) + QStringLiteral(", ") +
                       BoardWords::ColumnName(column_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect cell = grid_->CellRect(column_, row_);
        // CellRect is in the viewport's coordinates, so the viewport does the mapping; mapping
        // through the grid would be off by its frame.
        return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.readOnly = true;
        state.selected = isSelected();
        // A selection can span many cells, but focus belongs to the current one alone, and only
        // while the board has the keyboard.
        state.focused = state.selected && IsCurrent() && grid_->hasFocus();
        // A cell scrolled wholly out of the viewport is still a child of the table, but is marked
        // invisible.
        state.invisible = !grid_->viewport()->rect().intersects(grid_->CellRect(column_, row_));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base shifts the pointer before it becomes void*; returning plain
        // this would hand Qt the wrong address.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        const GridSelection selection = grid_->Selection();
        // Both ends are inclusive: left and right both at 2 select one column.
        return column_ >= selection.left && column_ <= selection.right && row_ >= selection.top &&
               row_ <= selection.bottom;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
    BoardGrid* Grid() const { return grid_; }

private:
    bool IsCurrent() const {
        const CellPosition current = grid_->CurrentCell();
        return current.column == column_ && current.row == row_;
    }

    // Turns null when the grid is destroyed, which isValid relies on; a raw pointer would be left
    // dangling.
    QPointer<BoardGrid> grid_;
    int column_;
    int row_;
};

// The board itself: a table whose children are its cells, row by row.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(BoardGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~BoardTableAccessible() override { ForgetCells(); }

    int childCount() const override { return columnCount() * rowCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || index >= childCount() || columns == 0) {
            return nullptr;
        }
        // Children are numbered along the rows: with 4 columns, child 6 is row 6 / 4 = 1, column 6
        // % 4 = 2.
        return cellAt(index / columns, index % columns);
    }
    // The inverse of child: row 1, column 2 of 4 columns gives 1 * 4 + 2 = 6. Null, another kind
    // of interface, another grid's cell and a cell off the board all give -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
        if (cell == nullptr || cell->Grid() != Grid() || !cell->isValid()) {
            return -1;
        }
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is brought into the viewport's, where
        // CellRect can be compared with it.
        const QPoint at = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rowCount(); ++row) {
            for (int column = 0; column < columnCount(); ++column) {
                if (Grid()->CellRect(column, row).contains(at)) {
                    return cellAt(row, column);
                }
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!Grid()->hasFocus()) {
            return nullptr;
        }
        const CellPosition current = Grid()->CurrentCell();
        // cellAt checks the range, so a current cell that lies off the board gives null.
        return cellAt(current.row, current.column);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without a board both counts are 0, so every place is refused here.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        // Must come before the lookup, since it may empty the map; otherwise a cell made for the
        // former size could be found.
        FollowBoardSize();
        const std::pair key{row, column};
        if (const auto known = cells_.find(key); known != cells_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        // Qt's cache owns the cell from here; ForgetCells gives it back.
        auto* cell = new BoardCellAccessible(Grid(), column, row);
        // The id is kept rather than the pointer, because the id is what Qt's cache looks up and
        // deletes by.
        cells_[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        const GridSelection selection = Grid()->Selection();
        // The loops stop at the board's edge, so a selection reaching past it adds no null cells
        // on that side.
        for (int row = selection.top; row <= selection.bottom && row < rowCount(); ++row) {
            for (int column = selection.left; column <= selection.right && column < columnCount();
                 ++column) {
                selected << cellAt(row, column);
            }
        }
        return selected;
    }
    QString columnDescription(int column) const override { return BoardWords::ColumnName(column); }
    QString rowDescription(int row) const override { return BoardWords::RowName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        return Grid()->GetBoard() != nullptr ? Grid()->GetBoard()->ColumnCount() : 0;
    }
    int rowCount() const override {
        return Grid()->GetBoard() != nullptr ? Grid()->GetBoard()->RowCount() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The board's selection is the user's own, made with the mouse and keys.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Any reported change of the model drops the cells; they are made again when next asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

private:
    BoardGrid* Grid() const { return static_cast<BoardGrid*>(widget()); }

    // Cells of a board size gone are dropped, so that none answers for a cell
    // that is no longer there.
    void FollowBoardSize() const {
        const std::pair size{rowCount(), columnCount()};
        // Going from 4 by 4 to 6 by 6 drops the cells. A new board of the same size keeps them,
        // which does no harm because they read their text afresh.
        if (size != cells_size_) {
            ForgetCells();
            cells_size_ = size;
        }
    }
    // Deleting by id removes the interface from Qt's cache and destroys it, so a pointer obtained
    // from cellAt must not be kept across a change of size or model.
    void ForgetCells() const {
        for (const auto& [place, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
    }

    // Mutable because Qt declares cellAt const, yet the first question about a place has to store
    // its cell.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
    mutable std::pair<int, int> cells_size_{0, 0};
};

QAccessibleInterface* BoardFactory(const QString& class_name, QObject* object) {
    // Qt passes the full meta-object name, so renaming the class or its namespace means changing
    // this string too. For other classes null lets Qt go on to its other factories.
    if (class_name == QLatin1String("zilmarin::BoardGrid") && object != nullptr &&
        object->isWidgetType()) {
        return new BoardTableAccessible(static_cast<BoardGrid*>(object));
    }
    return nullptr;
}

}  // namespace

void MakeBoardAccessible(BoardGrid& grid) {
    // A function-local static is initialised once, so further boards add their own connection
    // below but do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
    // A user's move through the cells is heard as the new cell's focus.
    BoardGrid* const board = &grid;
    // With the board as context the connection ends when the board is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(board, &BoardGrid::CurrentCellMoved, board, [board](int column, int row) {
        // A move made while the keyboard is elsewhere must not pull a screen reader's focus to the
        // board.
        if (!board->hasFocus()) {
            return;
        }
        QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(board);
        QAccessibleInterface* const cell = table->tableInterface()->cellAt(row, column);
        if (cell == nullptr) {
            return;
        }
        QAccessibleEvent focus(board, QAccessible::Focus);
        // The child index stands in for the cell: Qt resolves it through the table's child(), so
        // that and indexOfChild must number cells alike.
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    });
}

}  // namespace zilmarin
