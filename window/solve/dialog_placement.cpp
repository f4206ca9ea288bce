#include "window/solve/dialog_placement.h"

#include <algorithm>
#include <array>

namespace zilmarin {

std::optional<QPoint> PlaceApart(const QSize& size, const QRect& window_frame,
                                 const QRect& keep_clear, const QRect& screen) {
    constexpr int kGap = 8;
    // Level with the window's top where the screen allows.
    const int top = std::clamp(window_frame.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - size.height()));
    const int left = std::clamp(window_frame.left(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - size.width()));
    const std::array candidates{
        QPoint(window_frame.right() + 1 + kGap, top),
        QPoint(window_frame.left() - kGap - size.width(), top),
        QPoint(left, keep_clear.top() - kGap - size.height()),
        QPoint(left, keep_clear.bottom() + 1 + kGap),
    };
    for (const QPoint& place : candidates) {
        const QRect frame(place, size);
        if (screen.contains(frame) && !frame.intersects(keep_clear)) {
            return place;
        }
    }
    return std::nullopt;
}

}  // namespace zilmarin
