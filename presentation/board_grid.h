#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/board.h"
#include "presentation/board_zoom.h"

namespace zilmarin {

// A rectangle of cells, corners included, left <= right and top <= bottom.
struct GridSelection {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const GridSelection&, const GridSelection&) = default;
};

// The board on screen: a grid of fixed-size cells with grid lines, a selected
// rectangle, scroll bars when the board is larger than the widget.
//
// The board has no signals, so the grid reads it whenever it paints. During a
// run the grid paints only through PaintNow(), which repaints at once and only
// the cells that changed since the board's revision that it last showed; any
// number of grids may show one board.
class BoardGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The cells' size at a zoom of 1.
    static constexpr int kColumnWidth = 35;
    static constexpr int kRowHeight = 24;
    static constexpr int kLineWidth = 1;

    explicit BoardGrid(QWidget* parent = nullptr);

    // The grid does not own the board; it must outlive the grid or be replaced.
    void SetBoard(Board* board);
    Board* GetBoard() const { return board_; }

    // Selects the rectangle between the two corners. It is shown at the next
    // PaintNow() or paint, and the view never scrolls to follow it.
    void SetSelection(int left, int top, int right, int bottom);
    GridSelection Selection() const;
    // The cell the user's keys move from: a selection's moving corner.
    CellPosition CurrentCell() const { return current_; }

    // Cells drawn with a frame of their own, apart from the selection: those a
    // verdict points at. Painted at the next PaintNow() or paint.
    void SetMarkedCells(std::vector<CellPosition> cells);
    const std::vector<CellPosition>& MarkedCells() const { return marked_; }

    // Paints the changed cells and the old and new selection before returning.
    void PaintNow();

    // While suspended, PaintNow() paints nothing (the window is gone).
    void SetPaintingSuspended(bool suspended) { painting_suspended_ = suspended; }
    bool PaintingSuspended() const { return painting_suspended_; }

    // Where a cell lies in viewport coordinates, grid lines not included.
    QRect CellRect(int column, int row) const;

    QSize viewportSizeHint() const override;

    // Zoom: the cells and their letters at a factor of their own size (1), from
    // kMinBoardZoom to kMaxBoardZoom; the grid lines stay one pixel.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    void ZoomIn();
    void ZoomOut();
    // Keeps the whole board in view, as large as the grid allows, through
    // resizes and new sizes of the board, until a zoom is set.
    void FitBoard();
    bool FitsBoard() const { return fitting_; }
    const CellMetrics& Cells() const { return cells_; }
    const QFont& LetterFont() const { return zoomed_font_; }

    // The colour of the ring drawn round the board while it has the keyboard
    // (none until one is set).
    void SetFocusColour(const QColor& colour) { focus_colour_ = colour; }

signals:
    void ZoomChanged(double zoom);
    // The user moved to another cell, with the keys or the mouse.
    void CurrentCellMoved(int column, int row);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor focus_colour_;  // none set: no ring
    // A text as laid out once for every cell that shows it: a board holds few
    // distinct texts, so even a quarter turn lays out almost nothing.
    struct CellText {
        QString text;
        QStaticText layout;
        QPointF offset;  // from the cell's top-left corner, to centre the text
        bool fits = true;
    };

    // Each cell takes its own size plus the grid line to its right and below it.
    int PitchX() const { return cells_.width + kLineWidth; }
    int PitchY() const { return cells_.height + kLineWidth; }
    void ApplyZoom(double zoom);
    double FittedZoom() const;

    // Follows the board's size with the scroll ranges. True if the size changed.
    bool FollowBoardSize();
    void UpdateScrollRanges();
    const CellText& LaidOut(const std::u16string& text);
    void PaintCells(QPainter& painter, const QRect& area);

    // The area of a selection's cells with their grid lines, in viewport coordinates.
    QRect SelectionArea(const GridSelection& selection) const;
    // The cell under a viewport point, clamped into the board when `clamp` is set.
    bool CellAt(QPoint point, bool clamp, CellPosition& cell) const;
    void SelectByUser(CellPosition anchor, CellPosition current);
    void EnsureVisible(CellPosition cell);

    Board* board_ = nullptr;
    std::vector<CellPosition> marked_;
    int shown_columns_ = 0;
    int shown_rows_ = 0;
    CellPosition anchor_;
    CellPosition current_;
    // The selection as the picture on screen shows it, for PaintNow() to erase.
    GridSelection shown_selection_;
    // The board's revision whose changes PaintNow() last put on screen.
    Board::Revision painted_revision_ = 0;
    bool painting_suspended_ = false;
    double zoom_ = 1.0;
    bool fitting_ = false;
    CellMetrics cells_;
    QFont zoomed_font_;
    int wheel_delta_ = 0;
    bool dragging_ = false;
    std::unordered_map<std::u16string, CellText> texts_;
};

}  // namespace zilmarin
