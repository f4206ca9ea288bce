#include "window/form/board_view.h"

#include <QEvent>

#include "window/form/Unit1.h"

namespace zilmarin {

BoardView::BoardView(TForm1& form) : QObject(&form), form_(form) {
    form.installEventFilter(this);
}

void BoardView::ZoomIn() {
    form_.table_block->ZoomIn();
}

void BoardView::ZoomOut() {
    form_.table_block->ZoomOut();
}

void BoardView::ActualSize() {
    form_.table_block->SetZoom(1.0);
}

void BoardView::FitBoard() {
    form_.table_block->FitBoard();
}

void BoardView::ToggleFullScreen() {
    if (full_screen_) {
        Leave();
    } else {
        Enter();
    }
}

void BoardView::Enter() {
    BoardGrid& board = *form_.table_block;
    zoom_before_ = board.Zoom();
    fitting_before_ = board.FitsBoard();
    maximized_before_ = form_.isMaximized();
    full_screen_ = true;
    // What a run needs at hand; the run's pause, step and finish stay in the
    // menu bar and on their keys.
    form_.Client()->ShowBoardAlone(&board,
                                   {form_.Button1, form_.Button2, form_.label_animation_speed,
                                    form_.settings_animation_speed});
    board.FitBoard();
    form_.showFullScreen();
    emit FullScreenChanged(true);
}

void BoardView::Leave() {
    full_screen_ = false;
    if (form_.isFullScreen()) {
        if (maximized_before_) {
            form_.showMaximized();
        } else {
            form_.showNormal();
        }
    }
    form_.Client()->ShowDesign();
    BoardGrid& board = *form_.table_block;
    if (fitting_before_) {
        board.FitBoard();
    } else {
        board.SetZoom(zoom_before_);
    }
    emit FullScreenChanged(false);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    // The window manager may end full screen itself (a key of its own, another
    // desktop): the window's design comes back then too.
    if (watched == &form_ && event->type() == QEvent::WindowStateChange && full_screen_ &&
        !form_.isFullScreen()) {
        Leave();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zilmarin
