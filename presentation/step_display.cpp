#include "presentation/step_display.h"

#include <QCoreApplication>
#include <QEventLoop>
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
    connect(&wake_, &QTimer::timeout, this, &StepDisplay::Wake);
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
    StepPainted();
    Wait(pause_ms);
}

void StepDisplay::ShowRegion(int left, int top, int right, int bottom, int pause_ms) {
    grid_.SetSelection(left, top, right, bottom);
    grid_.PaintNow();
    StepPainted();
    Wait(pause_ms);
}

void StepDisplay::PauseRun(int pause_ms) {
    Wait(pause_ms);
}

void StepDisplay::StartRun() {
    schedule_.Restart();
    Apply(RunCommand::kStart);
}

void StepDisplay::EndRun() {
    Apply(RunCommand::kStop);
}

void StepDisplay::EnterStage(const RunStageMark& mark) {
    if (!abandoned_ && control_.EnterStage(mark)) {
        emit StageChanged();
    }
}

void StepDisplay::Command(RunCommand command) {
    if (State() != RunState::kIdle) {
        Apply(command);
        Wake();
    }
}

void StepDisplay::Hold() {
    if (State() == RunState::kRunning) {
        Command(RunCommand::kPauseOrContinue);
    }
}

void StepDisplay::Resume() {
    if (ShownAsHeld(State())) {
        Command(RunCommand::kPauseOrContinue);
    }
}

void StepDisplay::Abandon() {
    abandoned_ = true;
    grid_.SetPaintingSuspended(true);
    wake_.stop();
    Wake();
}

void StepDisplay::StepPainted() {
    if (abandoned_) {
        return;
    }
    // A single step asked for is on screen: from here the run holds.
    const bool held_now = control_.StepShown();
    emit StepShown(control_.StepsShown());
    if (held_now) {
        emit RunStateChanged(State());
    }
}

void StepDisplay::Wait(int pause_ms) {
    if (abandoned_) {
        return;
    }
    using std::chrono::milliseconds;
    for (;;) {
        const bool timed = pause_ms > 0 && Timed();
        if (timed || Held()) {
            // A loop of its own per pause: a handler run inside this one may pause too.
            QEventLoop loop;
            QEventLoop* const outer = std::exchange(loop_, &loop);
            Nanoseconds deadline =
                timed ? schedule_.Deadline(Now(), milliseconds(pause_ms)) : Now();
            while (!abandoned_ && Timed()) {
                if (Held()) {
                    const Nanoseconds held_at = Now();
                    HoldHere(loop);
                    // What was left of the pause when the run was held is waited out.
                    deadline += Now() - held_at;
                    continue;
                }
                const Nanoseconds left = deadline - Now();
                if (left <= Nanoseconds::zero()) {
                    break;
                }
                // Rounded up, and checked again on waking, so a pause never ends early.
                wake_.start(static_cast<int>(std::chrono::ceil<milliseconds>(left).count()));
                if (loop.exec() != kWoken) {
                    Abandon();
                }
            }
            wake_.stop();
            if (timed) {
                schedule_.Ended(deadline);
            }
            loop_ = outer;
            if (outer != nullptr) {
                // This pause took the outer one's timer; wake it to look at its clock.
                wake_.start(0);
            }
        }
        if (abandoned_) {
            return;
        }
        QCoreApplication::processEvents();
        if (!Held() || abandoned_) {
            return;
        }
        // Held while the last events were handled: the run holds before its next
        // step, with nothing of this pause left to wait.
        pause_ms = 0;
    }
}

void StepDisplay::HoldHere(QEventLoop& loop) {
    wake_.stop();
    while (Held() && !abandoned_) {
        if (loop.exec() != kWoken) {
            Abandon();
        }
    }
}

void StepDisplay::Wake() {
    if (loop_ != nullptr) {
        loop_->exit(kWoken);
    }
}

void StepDisplay::Apply(RunCommand command) {
    if (control_.Apply(command)) {
        emit RunStateChanged(State());
    }
}

}  // namespace zilmarin
