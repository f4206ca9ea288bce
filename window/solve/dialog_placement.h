#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace zilmarin {

// Where a dialog of `size` goes so that it leaves `keep_clear` (the field its
// user works with, in screen coordinates) in sight: beside the main window's
// frame on the right, else on the left, else above or below the field within
// the screen; nothing when the screen has no such room.
std::optional<QPoint> PlaceApart(const QSize& size, const QRect& window_frame,
                                 const QRect& keep_clear, const QRect& screen);

}  // namespace zilmarin
