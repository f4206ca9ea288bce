#include "presentation/step_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <utility>

#include "presentation/board_grid.h"

namespace zilmarin {

namespace {
// The exit code by which a pause ends its own loop; any other means the
// application ended every loop because it is quitting.
constexpr int kWoken = 1;
constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;
// A pause that starts later than this after the last one ended begins a new schedule.
constexpr qint64 kScheduleGapNs = 50 * kNanosecondsPerMillisecond;
}  // namespace

StepDisplay::StepDisplay(BoardGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {
    schedule_.start();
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
        const qint64 length = pause_ms * kNanosecondsPerMillisecond;
        const qint64 now = schedule_.nsecsElapsed();
        // Steps of a run follow one schedule: the time a step took to paint and to
        // handle events since the last pause ended is taken from its own pause (by a
        // tenth at most), so a run lasts the sum of its pauses instead of drifting.
        qint64 start = now;
        if (due_ns_ >= 0 && now >= due_ns_ && now - due_ns_ <= kScheduleGapNs) {
            start = now - std::min(now - due_ns_, length / 10);
        }
        const qint64 deadline = start + length;
        // A loop of its own per pause: a handler run inside this one may pause too.
        QEventLoop loop;
        QEventLoop* const outer = std::exchange(loop_, &loop);
        for (qint64 left = deadline - now; !abandoned_ && left > 0;
             left = deadline - schedule_.nsecsElapsed()) {
            // Rounded up, and checked again on waking, so a pause never ends early.
            wake_.start(static_cast<int>((left + kNanosecondsPerMillisecond - 1) /
                                         kNanosecondsPerMillisecond));
            if (loop.exec() != kWoken) {
                Abandon();
            }
        }
        wake_.stop();
        due_ns_ = deadline;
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
