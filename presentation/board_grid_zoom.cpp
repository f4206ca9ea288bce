// The grid's zoom: the cells and their letters scaled alike, by the user's
// keys and wheel or to fit the whole board into the grid.
#include <QFontInfo>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "presentation/board_grid.h"

namespace zilmarin {

void BoardGrid::SetZoom(double zoom) {
    fitting_ = false;
    ApplyZoom(zoom);
}

void BoardGrid::ZoomIn() {
    SetZoom(StepZoom(zoom_, 1));
}

void BoardGrid::ZoomOut() {
    SetZoom(StepZoom(zoom_, -1));
}

void BoardGrid::FitBoard() {
    fitting_ = true;
    ApplyZoom(FittedZoom());
}

double BoardGrid::FittedZoom() const {
    // The space without scroll bars: a board that fits needs none.
    return ZoomToFit(maximumViewportSize(), shown_columns_, shown_rows_, kLineWidth);
}

void BoardGrid::ApplyZoom(double zoom) {
    const int letters_at_one = QFontInfo(font()).pixelSize();
    const CellMetrics cells = CellsAt(zoom, letters_at_one);
    zoom_ = std::clamp(zoom, kMinBoardZoom, kMaxBoardZoom);
    // The window's own font as it was set wherever the letters keep its size.
    QFont zoomed = font();
    if (cells.letter_pixels != letters_at_one) {
        zoomed.setPixelSize(cells.letter_pixels);
    }
    if (cells == cells_ && zoomed == zoomed_font_) {
        return;
    }
    cells_ = cells;
    zoomed_font_ = zoomed;
    texts_.clear();
    UpdateScrollRanges();
    viewport()->update();
    emit ZoomChanged(zoom_);
}

void BoardGrid::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One step a notch; a touchpad's many small deltas add up to notches.
    wheel_delta_ += event->angleDelta().y();
    const int notches = wheel_delta_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_delta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        SetZoom(StepZoom(zoom_, notches));
    }
    event->accept();
}

}  // namespace zilmarin
