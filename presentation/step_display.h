#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

#include "common/step_schedule.h"
#include "presentation/run_state.h"

class QEventLoop;

namespace zilmarin {

class BoardGrid;

// The four things a run does to the screen: select, paint at once, pause, and
// let the window's events through. It also holds the run's state, so that the
// user can hold a run at a step, step on one at a time, or finish it at once.
//
// A pause keeps the window alive: it runs a nested event loop until its time is
// up, so the user's handlers may run inside it. The StepDisplay (and its grid)
// must therefore not be destroyed from such a handler while a pause is under
// way; closing the window calls Abandon() instead.
class StepDisplay : public QObject {
    Q_OBJECT

public:
    explicit StepDisplay(BoardGrid& grid, QObject* parent = nullptr);
    ~StepDisplay() override;

    StepDisplay(const StepDisplay&) = delete;
    StepDisplay& operator=(const StepDisplay&) = delete;

    void SelectCell(int column, int row);
    // Select, show the board as it is now, pause, let events through.
    void ShowStep(int column, int row, int pause_ms);
    void ShowRegion(int left, int top, int right, int bottom, int pause_ms);
    // Pause and let events through; the picture stays.
    void PauseRun(int pause_ms);

    // A run begins: its first pause runs whole, whenever the last run ended.
    void StartRun();
    // The run has shown its last step.
    void EndRun();

    RunState State() const { return state_; }
    // Steps (cells and regions) shown since the run began; pauses alone are none.
    int StepsShown() const { return steps_shown_; }

    // The user's commands during a run; outside one, or where they make no sense
    // (holding a held run), they do nothing.
    //
    // Hold the run at the step on screen; Resume() then waits out what was left
    // of that step's pause.
    void Hold();
    void Resume();
    // Show exactly one more step and hold again, the rest of this pause dropped.
    void StepOnce();
    // The rest of the run with no pauses (the speed slider is left alone).
    void Finish();

    // The window is gone: end the pause under way, and from now on pause and
    // paint nothing, so the rest of the run takes no time.
    void Abandon();
    bool Abandoned() const { return abandoned_; }

signals:
    void RunStateChanged(zilmarin::RunState state);
    // A step is on screen, before its pause.
    void StepShown(int steps_shown);

private:
    using Nanoseconds = std::chrono::nanoseconds;

    void Wait(int pause_ms, bool after_a_step);
    void StepPainted();
    // Runs the loop while the run is held; true if the user stepped on.
    void HoldHere(QEventLoop& loop);
    // Ends the innermost loop, which then looks at the state again.
    void Wake();
    void SetState(RunState state);
    Nanoseconds Now() const { return Nanoseconds(clock_.nsecsElapsed()); }

    BoardGrid& grid_;
    QTimer wake_;
    // The innermost pause's loop, if a pause is under way.
    QEventLoop* loop_ = nullptr;
    bool abandoned_ = false;
    QElapsedTimer clock_;
    StepSchedule schedule_;
    RunState state_ = RunState::kIdle;
    int steps_shown_ = 0;
    // Asked for one more step: the pause under way ends, and the run holds
    // again once the next step is on screen.
    bool step_once_ = false;
};

}  // namespace zilmarin
