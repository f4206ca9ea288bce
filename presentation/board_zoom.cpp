#include "presentation/board_zoom.h"

#include <algorithm>
#include <cmath>

#include "common/board_zoom_steps.h"

namespace zilmarin {

namespace {
constexpr int kWidthAtOne = 35;
constexpr int kHeightAtOne = 24;
// Zooms this close are the same step: a fitted zoom a hair below 1 steps to 1.1.
constexpr double kSameStep = 1e-3;
}  // namespace

CellMetrics CellsAt(double zoom, int letter_pixels) {
    zoom = std::clamp(zoom, kMinBoardZoom, kMaxBoardZoom);
    // A hair above the product, so that a zoom meant to give a whole size
    // (24 × 1.25 = 30) does not lose a pixel to rounding (29.999…).
    const auto scaled = [zoom](int size) {
        return std::max(1, static_cast<int>(std::floor(size * zoom + 1e-9)));
    };
    return {scaled(kWidthAtOne), scaled(kHeightAtOne),
            std::max(1, static_cast<int>(std::lround(letter_pixels * zoom)))};
}

// A step lands on one of the steps, whatever zoom it starts from (a fitted one too).
double StepZoom(double zoom, int steps) {
    double result = zoom;
    for (; steps > 0; --steps) {
        const auto next = std::find_if(kBoardZoomSteps.begin(), kBoardZoomSteps.end(),
                                       [result](double step) { return step > result + kSameStep; });
        result = next != kBoardZoomSteps.end() ? *next : kBoardZoomSteps.back();
    }
    for (; steps < 0; ++steps) {
        const auto next = std::find_if(kBoardZoomSteps.rbegin(), kBoardZoomSteps.rend(),
                                       [result](double step) { return step < result - kSameStep; });
        result = next != kBoardZoomSteps.rend() ? *next : kBoardZoomSteps.front();
    }
    return std::clamp(result, kMinBoardZoom, kMaxBoardZoom);
}

double ZoomToFit(QSize space, int columns, int rows, int line_width) {
    if (columns <= 0 || rows <= 0) {
        return 1.0;
    }
    const double across = (static_cast<double>(space.width()) / columns - line_width) / kWidthAtOne;
    const double down = (static_cast<double>(space.height()) / rows - line_width) / kHeightAtOne;
    return std::clamp(std::min(across, down), kMinBoardZoom, kMaxBoardZoom);
}

}  // namespace zilmarin
