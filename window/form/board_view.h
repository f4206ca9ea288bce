#pragma once

#include <QObject>

namespace zilmarin {

class TForm1;

// How the board is seen: its zoom, and the window full screen with the board
// alone for a class watching on a projector. The design's layout and the
// board's own cell size stay as they were whenever full screen ends.
class BoardView : public QObject {
    Q_OBJECT

public:
    // A child of the form, which it watches for full screen ended elsewhere.
    explicit BoardView(TForm1& form);

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    void FitBoard();
    void ToggleFullScreen();
    bool FullScreen() const { return full_screen_; }

signals:
    void FullScreenChanged(bool full_screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Leave();

    TForm1& form_;
    bool full_screen_ = false;
    // The view to go back to.
    double zoom_before_ = 1.0;
    bool fitting_before_ = false;
    bool maximized_before_ = false;
};

}  // namespace zilmarin
