#include "window/frame_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace zilmarin {

namespace {
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}
}  // namespace

FrameCentring::FrameCentring(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || settled_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            if (!shown_) {
                shown_ = true;
                Centre();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Only the window manager changes the frame itself; a move or resize
            // by the user keeps it as it was.
            if (shown_ && FrameMargins(window_) != centred_with_) {
                Centre();
            }
            break;
        default:
            break;
    }
    return false;
}

void FrameCentring::Centre() {
    const QScreen* const screen = window_.screen();
    if (screen == nullptr || window_.windowState() != Qt::WindowNoState) {
        return;
    }
    centred_with_ = FrameMargins(window_);
    QRect frame = window_.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // A window's position is that of its frame.
    window_.move(frame.topLeft());
    if (!centred_with_.isNull()) {
        settled_ = true;
        window_.removeEventFilter(this);
    }
}

}  // namespace zilmarin
