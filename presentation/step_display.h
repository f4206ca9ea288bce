#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

#include "common/run_control/run_control.h"
#include "common/step_schedule.h"
#include "grille/run_stages.h"

class QEventLoop;

namespace zilmarin {

class BoardGrid;

// The four things a run does to the screen: select, paint at once, pause, and
// let the window's events through. It drives the run's control (its states and
// stages, common to every face), so that the user can hold a run at a step,
// step on one at a time, or finish it at once.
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

    RunState State() const { return control_.State(); }
    // Steps (cells and regions) shown since the run began; pauses alone are none.
    int StepsShown() const { return control_.StepsShown(); }
    // The stage under way or the last run's end, for the status line.
    std::optional<PhraseLine> StatusLine() const { return control_.StatusLine(); }
    // The engine has reached a stage.
    void EnterStage(const RunStageMark& mark);

    // The user's commands during a run, as the run control takes them; outside
    // one, or where they make no sense (holding a held run), they do nothing.
    //
    // Holding keeps the step on screen; going on waits out what was left of
    // that step's pause. One more step drops the rest of the pause under way,
    // shows the next step and holds again, from a running run as from a held
    // one. Finishing runs the rest with no pauses (the speed slider is left alone).
    void Command(RunCommand command);
    void Hold();
    void Resume();
    void StepOnce() { Command(RunCommand::kNextStep); }
    void Finish() { Command(RunCommand::kFinish); }

    // The window is gone: end the pause under way, and from now on pause and
    // paint nothing, so the rest of the run takes no time.
    void Abandon();
    bool Abandoned() const { return abandoned_; }

signals:
    void RunStateChanged(zilmarin::RunState state);
    // A step is on screen, before its pause.
    void StepShown(int steps_shown);
    // The status line has new words: a new stage, or the run's end.
    void StageChanged();

private:
    using Nanoseconds = std::chrono::nanoseconds;

    void Wait(int pause_ms);
    void StepPainted();
    // Runs the loop while the run is held.
    void HoldHere(QEventLoop& loop);
    // Ends the innermost loop, which then looks at the state again.
    void Wake();
    void Apply(RunCommand command);
    bool Held() const { return State() == RunState::kHeld; }
    // A pause keeps its time: outside a run too, not when a single step or the
    // finish is asked for.
    bool Timed() const { return State() != RunState::kOneStep && State() != RunState::kFinishing; }
    Nanoseconds Now() const { return Nanoseconds(clock_.nsecsElapsed()); }

    BoardGrid& grid_;
    QTimer wake_;
    // The innermost pause's loop, if a pause is under way.
    QEventLoop* loop_ = nullptr;
    bool abandoned_ = false;
    QElapsedTimer clock_;
    StepSchedule schedule_;
    RunControl control_;
};

}  // namespace zilmarin
