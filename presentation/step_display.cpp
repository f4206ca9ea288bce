#include "presentation/step_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <utility>

#include "presentation/board_grid.h"

namespace zilmarin {

namespace {
// The exit code by which a pause ends its own loop; any other means the
// application ended every loop because it is quitting.
constexpr int kWoken = 1;
constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;
}  // namespace

StepDisplay::StepDisplay(BoardGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {
    wake_.setSingleShot(true);
    // A coarse timer may end a pause up to 5 % early and jitters a lot.
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] {
        if (loop_ != nullptr) {
            loop_->exit(kWoken);
        }
    });
}

StepDisplay::~StepDisplay() {
    Q_ASSERT(loop_ == nullptr);
}

void StepDisplay::SelectCell(int column, int row) {
    grid_.SetSelection(column, row, column, row);
}

void StepDisplay::ShowStep(int column, int row, int pause_ms) {
    SelectCell(column, row);
    grid_.PaintNow();
    Pause(pause_ms);
}

void StepDisplay::ShowRegion(int left, int top, int right, int bottom, int pause_ms) {
    grid_.SetSelection(left, top, right, bottom);
    grid_.PaintNow();
    Pause(pause_ms);
}

void StepDisplay::PauseRun(int pause_ms) {
    Pause(pause_ms);
}

void StepDisplay::Abandon() {
    abandoned_ = true;
    grid_.SetPaintingSuspended(true);
    wake_.stop();
    if (loop_ != nullptr) {
        loop_->exit(kWoken);
    }
}

void StepDisplay::Pause(int pause_ms) {
    if (abandoned_) {
        return;
    }
    if (pause_ms > 0) {
        QElapsedTimer clock;
        clock.start();
        const qint64 length = pause_ms * kNanosecondsPerMillisecond;
        // A loop of its own per pause: a handler run inside this one may pause too.
        QEventLoop loop;
        QEventLoop* const outer = std::exchange(loop_, &loop);
        for (qint64 left = length; !abandoned_ && left > 0; left = length - clock.nsecsElapsed()) {
            // Rounded up, and checked again on waking, so a pause never ends early.
            wake_.start(static_cast<int>((left + kNanosecondsPerMillisecond - 1) /
                                         kNanosecondsPerMillisecond));
            if (loop.exec() != kWoken) {
                Abandon();
            }
        }
        wake_.stop();
        loop_ = outer;
        if (outer != nullptr) {
            // This pause took the outer one's timer; wake it to look at its clock.
            wake_.start(0);
        }
    }
    if (!abandoned_) {
        QCoreApplication::processEvents();
    }
}

}  // namespace zilmarin
