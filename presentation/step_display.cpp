#include "presentation/step_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <utility>

#include "presentation/board_grid.h"

namespace zilmarin {

namespace {
// The exit code by which a pause ends its own loop; any other means the
// application ended every loop because it is quitting.
constexpr int kWoken = 1;
}  // namespace

StepDisplay::StepDisplay(BoardGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {
    clock_.start();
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
        using std::chrono::milliseconds;
        using std::chrono::nanoseconds;
        const auto now = [this] { return nanoseconds(clock_.nsecsElapsed()); };
        const nanoseconds deadline = schedule_.Deadline(now(), milliseconds(pause_ms));
        // A loop of its own per pause: a handler run inside this one may pause too.
        QEventLoop loop;
        QEventLoop* const outer = std::exchange(loop_, &loop);
        for (nanoseconds left = deadline - now(); !abandoned_ && left > nanoseconds::zero();
             left = deadline - now()) {
            // Rounded up, and checked again on waking, so a pause never ends early.
            wake_.start(static_cast<int>(std::chrono::ceil<milliseconds>(left).count()));
            if (loop.exec() != kWoken) {
                Abandon();
            }
        }
        wake_.stop();
        schedule_.Ended(deadline);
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
