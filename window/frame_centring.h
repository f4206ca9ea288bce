#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace zilmarin {

// Keeps a top-level window centred on its screen by its outer frame as it opens.
//
// The window is centred when it is first shown, and again whenever its frame
// changes size before the window manager has settled it: under X11 the frame is
// known only after the window is mapped, and a window centred by its inner
// size alone would sit half a frame right and down. Once the window has been
// centred with a real frame, the user's moves and resizes are left alone.
class FrameCentring : public QObject {
    Q_OBJECT

public:
    explicit FrameCentring(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();

    QWidget& window_;
    bool shown_ = false;
    bool settled_ = false;
    QMargins centred_with_;
};

}  // namespace zilmarin
