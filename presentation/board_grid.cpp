#include "presentation/board_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace zilmarin {

namespace {
// More distinct texts than a board of 30 x 30 can show at once.
constexpr std::size_t kLaidOutTextLimit = 2048;
// Past this many changed cells one repaint of the whole board is cheaper than
// a region of many small rectangles (a quarter turn changes nearly every cell).
constexpr std::size_t kChangedCellsRepaintedOneByOne = 64;
}  // namespace

BoardGrid::BoardGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel it is given, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyZoom(1.0);
}

void BoardGrid::SetBoard(Board* board) {
    board_ = board;
    painted_revision_ = board_ != nullptr ? board_->CurrentRevision() : 0;
    FollowBoardSize();
    viewport()->update();
}

void BoardGrid::SetSelection(int left, int top, int right, int bottom) {
    anchor_ = {left, top};
    current_ = {right, bottom};
}

GridSelection BoardGrid::Selection() const {
    return {std::min(anchor_.column, current_.column), std::min(anchor_.row, current_.row),
            std::max(anchor_.column, current_.column), std::max(anchor_.row, current_.row)};
}

void BoardGrid::PaintNow() {
    Board::Changes changes;
    if (board_ != nullptr) {
        changes = board_->ChangesSince(painted_revision_);
        painted_revision_ = board_->CurrentRevision();
    }
    const bool resized = FollowBoardSize();
    const GridSelection selection = Selection();
    if (painting_suspended_ || !viewport()->isVisible()) {
        shown_selection_ = selection;
        return;
    }
    if (resized || changes.everything || changes.cells.size() > kChangedCellsRepaintedOneByOne) {
        shown_selection_ = selection;
        viewport()->repaint();
        return;
    }
    QRegion dirty;
    for (const CellPosition& cell : changes.cells) {
        if (cell.column < shown_columns_ && cell.row < shown_rows_) {
            dirty += QRect(CellRect(cell.column, cell.row).topLeft(), QSize(PitchX(), PitchY()));
        }
    }
    if (selection != shown_selection_) {
        dirty += SelectionArea(shown_selection_);
        dirty += SelectionArea(selection);
        shown_selection_ = selection;
    }
    dirty &= viewport()->rect();
    if (!dirty.isEmpty()) {
        viewport()->repaint(dirty);
    }
}

QRect BoardGrid::CellRect(int column, int row) const {
    return {column * PitchX() - horizontalScrollBar()->value(),
            row * PitchY() - verticalScrollBar()->value(), cells_.width, cells_.height};
}

QSize BoardGrid::viewportSizeHint() const {
    return {shown_columns_ * PitchX(), shown_rows_ * PitchY()};
}

void BoardGrid::SetMarkedCells(std::vector<CellPosition> cells) {
    if (cells == marked_) {
        return;
    }
    marked_ = std::move(cells);
    viewport()->update();
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    if (FollowBoardSize()) {
        viewport()->update();  // the region asked for was reckoned for the old size
    }
    QPainter painter(viewport());
    painter.setFont(zoomed_font_);
    for (const QRect& area : event->region()) {
        PaintCells(painter, area);
    }
    painter.setClipRegion(event->region());
    painter.setPen(QPen(palette().color(QPalette::Link), 2));
    painter.setBrush(Qt::NoBrush);
    for (const CellPosition& cell : marked_) {
        painter.drawRect(CellRect(cell.column, cell.row).adjusted(1, 1, -1, -1));
    }
    // Drawn last, over what it encloses: a repaint of cells at the edge keeps it.
    if (hasFocus() && focus_colour_.isValid()) {
        painter.setClipRegion(event->region());
        painter.setPen(QPen(focus_colour_, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void BoardGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void BoardGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void BoardGrid::PaintCells(QPainter& painter, const QRect& area) {
    const QPalette& colours = palette();
    painter.fillRect(area, colours.color(QPalette::Base));
    const QRect board_area(-horizontalScrollBar()->value(), -verticalScrollBar()->value(),
                           shown_columns_ * PitchX(), shown_rows_ * PitchY());
    const QRect part = area & board_area;
    if (part.isEmpty()) {
        return;
    }
    const int first_column = (part.left() - board_area.left()) / PitchX();
    const int last_column = (part.right() - board_area.left()) / PitchX();
    const int first_row = (part.top() - board_area.top()) / PitchY();
    const int last_row = (part.bottom() - board_area.top()) / PitchY();

    const QColor line = colours.color(QPalette::Mid);
    for (int column = first_column; column <= last_column; ++column) {
        const int x = board_area.left() + column * PitchX() + cells_.width;
        painter.fillRect(x, part.top(), kLineWidth, part.height(), line);
    }
    for (int row = first_row; row <= last_row; ++row) {
        const int y = board_area.top() + row * PitchY() + cells_.height;
        painter.fillRect(part.left(), y, part.width(), kLineWidth, line);
    }

    const GridSelection selection = Selection();
    const QColor text_colour = colours.color(QPalette::Text);
    const QColor highlight = colours.color(QPalette::Highlight);
    const QColor highlighted_text = colours.color(QPalette::HighlightedText);
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const QRect cell = CellRect(column, row);
            const bool selected = column >= selection.left && column <= selection.right &&
                                  row >= selection.top && row <= selection.bottom;
            if (selected) {
                painter.fillRect(cell, highlight);
            }
            const std::u16string& model = board_->Cell(column, row);
            if (model.empty()) {
                continue;
            }
            const CellText& text = LaidOut(model);
            painter.setPen(selected ? highlighted_text : text_colour);
            if (text.fits) {
                painter.drawStaticText(cell.topLeft() + text.offset, text.layout);
            } else {
                // Laid out again each time, but only texts too long for a cell get here.
                painter.drawText(cell, Qt::AlignCenter, text.text);
            }
        }
    }
}

const BoardGrid::CellText& BoardGrid::LaidOut(const std::u16string& text) {
    if (const auto known = texts_.find(text); known != texts_.end()) {
        return known->second;
    }
    // Cells hold single characters and marks; only a strange board gets here often.
    if (texts_.size() >= kLaidOutTextLimit) {
        texts_.clear();
    }
    CellText& laid_out = texts_[text];
    laid_out.text = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    laid_out.layout.setText(laid_out.text);
    laid_out.layout.setTextFormat(Qt::PlainText);
    laid_out.layout.prepare(QTransform(), zoomed_font_);
    const QSizeF size = laid_out.layout.size();
    laid_out.fits = size.width() <= cells_.width && size.height() <= cells_.height;
    laid_out.offset = {(cells_.width - size.width()) / 2, (cells_.height - size.height()) / 2};
    return laid_out;
}

void BoardGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fitting_) {
        ApplyZoom(FittedZoom());
    }
    UpdateScrollRanges();
}

// Not QWidget::scroll(): the ranges may change, and the view scroll, in the middle
// of a paint when the board was resized unseen; a later paint is always safe.
void BoardGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

void BoardGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ApplyZoom(fitting_ ? FittedZoom() : zoom_);
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

bool BoardGrid::FollowBoardSize() {
    const int columns = board_ != nullptr ? board_->ColumnCount() : 0;
    const int rows = board_ != nullptr ? board_->RowCount() : 0;
    if (columns == shown_columns_ && rows == shown_rows_) {
        return false;
    }
    shown_columns_ = columns;
    shown_rows_ = rows;
    if (fitting_) {
        ApplyZoom(FittedZoom());
    }
    UpdateScrollRanges();
    return true;
}

void BoardGrid::UpdateScrollRanges() {
    // Scroll bars shown for a larger board take room from a smaller one; measured
    // against the viewport they leave, a board that fits without them would keep them.
    const QSize content(shown_columns_ * PitchX(), shown_rows_ * PitchY());
    const QSize bare = maximumViewportSize();
    const bool fits = content.width() <= bare.width() && content.height() <= bare.height();
    const QSize view = fits ? bare : viewport()->size();
    QScrollBar* const across = horizontalScrollBar();
    across->setRange(0, std::max(0, content.width() - view.width()));
    across->setPageStep(view.width());
    across->setSingleStep(PitchX());
    QScrollBar* const down = verticalScrollBar();
    down->setRange(0, std::max(0, content.height() - view.height()));
    down->setPageStep(view.height());
    down->setSingleStep(PitchY());
}

QRect BoardGrid::SelectionArea(const GridSelection& selection) const {
    const int left = std::max(selection.left, 0);
    const int top = std::max(selection.top, 0);
    const int right = std::min(selection.right, shown_columns_ - 1);
    const int bottom = std::min(selection.bottom, shown_rows_ - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return {CellRect(left, top).topLeft(),
            QSize((right - left + 1) * PitchX(), (bottom - top + 1) * PitchY())};
}

bool BoardGrid::CellAt(QPoint point, bool clamp, CellPosition& cell) const {
    if (shown_columns_ == 0 || shown_rows_ == 0) {
        return false;
    }
    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() + verticalScrollBar()->value();
    const int column = x < 0 ? -1 : x / PitchX();
    const int row = y < 0 ? -1 : y / PitchY();
    if (clamp) {
        cell = {std::clamp(column, 0, shown_columns_ - 1), std::clamp(row, 0, shown_rows_ - 1)};
        return true;
    }
    if (column < 0 || row < 0 || column >= shown_columns_ || row >= shown_rows_) {
        return false;
    }
    cell = {column, row};
    return true;
}

void BoardGrid::SelectByUser(CellPosition anchor, CellPosition current) {
    if (anchor == anchor_ && current == current_) {
        return;
    }
    QRegion dirty(SelectionArea(shown_selection_));
    const bool moved = current != current_;
    anchor_ = anchor;
    current_ = current;
    shown_selection_ = Selection();
    dirty += SelectionArea(shown_selection_);
    viewport()->update(dirty);
    if (moved) {
        emit CurrentCellMoved(current.column, current.row);
    }
}

void BoardGrid::EnsureVisible(CellPosition cell) {
    const auto follow = [](QScrollBar* bar, int start, int length, int view) {
        if (start < bar->value()) {
            bar->setValue(start);
        } else if (start + length > bar->value() + view) {
            bar->setValue(start + length - view);
        }
    };
    follow(horizontalScrollBar(), cell.column * PitchX(), PitchX(), viewport()->width());
    follow(verticalScrollBar(), cell.row * PitchY(), PitchY(), viewport()->height());
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A click beside the cells changes nothing, but is the grid's all the same.
    CellPosition cell;
    if (!CellAt(event->position().toPoint(), false, cell)) {
        return;
    }
    dragging_ = true;
    if (event->modifiers() & Qt::ShiftModifier) {
        SelectByUser(anchor_, cell);
    } else {
        SelectByUser(cell, cell);
    }
}

void BoardGrid::mouseMoveEvent(QMouseEvent* event) {
    CellPosition cell;
    if (!dragging_ || !(event->buttons() & Qt::LeftButton) ||
        !CellAt(event->position().toPoint(), true, cell)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    SelectByUser(anchor_, cell);
    // Dragging past the edge brings the next cells into view.
    EnsureVisible(cell);
}

void BoardGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
}

void BoardGrid::keyPressEvent(QKeyEvent* event) {
    CellPosition next = current_;
    switch (event->key()) {
        case Qt::Key_Left:
            --next.column;
            break;
        case Qt::Key_Right:
            ++next.column;
            break;
        case Qt::Key_Up:
            --next.row;
            break;
        case Qt::Key_Down:
            ++next.row;
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    if (shown_columns_ == 0 || shown_rows_ == 0) {
        return;
    }
    next = {std::clamp(next.column, 0, shown_columns_ - 1),
            std::clamp(next.row, 0, shown_rows_ - 1)};
    SelectByUser(event->modifiers() & Qt::ShiftModifier ? anchor_ : next, next);
    EnsureVisible(next);
}

}  // namespace zilmarin
