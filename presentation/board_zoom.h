#pragma once

#include <QSize>

#include "common/board_zoom_steps.h"

namespace zilmarin {

// How large the board's cells are drawn: its own 35 × 24 pixels with 13-pixel
// letters at a zoom of 1, everything scaled alike at any other, so that what
// fits a cell at one zoom fits it at every zoom.
struct CellMetrics {
    int width = 35;
    int height = 24;
    int letter_pixels = 13;
    friend bool operator==(const CellMetrics&, const CellMetrics&) = default;
};

inline constexpr double kMinBoardZoom = kBoardZoomSteps.front();
inline constexpr double kMaxBoardZoom = kBoardZoomSteps.back();

// The cells at a zoom, for letters of `letter_pixels` at a zoom of 1. Sizes
// are rounded down, so that a board fitted to a space never spills over it.
CellMetrics CellsAt(double zoom, int letter_pixels);

// The zoom one step in (`steps` > 0) or out (< 0) from `zoom`, along steps a
// user can count on (100 %, 110 %, 125 %, …), clamped to the zoom's range.
double StepZoom(double zoom, int steps);

// The largest zoom at which `columns` × `rows` cells, each with its grid line,
// fit `space`; 1 for an empty board.
double ZoomToFit(QSize space, int columns, int rows, int line_width);

}  // namespace zilmarin
