#include "presentation/board_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zilmarin {

namespace {
constexpr int kWidthAtOne = 35;
constexpr int kHeightAtOne = 24;
// A step lands on one of these, whatever zoom it starts from (a fitted one too).
constexpr std::array kSteps{0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                            1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0, 6.0};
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

double StepZoom(double zoom, int steps) {
    double result = zoom;
    for (; steps > 0; --steps) {
        const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                       [result](double step) { return step > result + kSameStep; });
        result = next != kSteps.end() ? *next : kSteps.back();
    }
    for (; steps < 0; ++steps) {
        const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                       [result](double step) { return step < result - kSameStep; });
        result = next != kSteps.rend() ? *next : kSteps.front();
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
