#pragma once

#include <optional>

#include "common/phrases.h"
#include "grille/run_stages.h"

namespace zilmarin {

// Where an animated run stands. Every face drives its runs through these
// states and takes from them what the user may do, so that the window and the
// page behave alike.
enum class RunState {
    kIdle,       // no run under way
    kRunning,    // steps follow one another at the speed slider's pace
    kHeld,       // held at a step until the user goes on
    kOneStep,    // the next step shown at once, then held again
    kFinishing,  // the rest of the run without pauses
};

// What the user (or the run's own start and end) asks of a run.
enum class RunCommand {
    kStart,
    kPauseOrContinue,  // F8: hold a running run, let a held one go on
    kNextStep,         // F10: one more step, then held, whether held or running
    kFinish,           // F9: the rest without pauses
    kStop,             // the run has ended, or its window is gone
};

// The state a command leaves; a command that makes no sense there changes nothing.
RunState AfterCommand(RunState state, RunCommand command);
// The state once a step is on screen: a run asked for one step holds there.
RunState AfterStep(RunState state);
// Shown as held: the pause command reads «Продолжить», the title names the step.
bool ShownAsHeld(RunState state);

// The commands of the faces that a run can lock; every face has most of them.
enum class FormCommand {
    kEncrypt,
    kDecrypt,
    kTableWidth,
    kGrilleRule,
    kOpenText,
    kSaveKeyAndCryptogram,
    kPrintStencil,
    kExportStencil,
    kWorksheets,
    kCrackCryptogram,
    kCheckAnswer,
    kAbout,
    kHowItWorks,
    kAnimationSpeed,
    kZoom,
    kFullScreen,
    kLanguage,
    kExit,
    kPauseOrContinue,
    kNextStep,
    kFinish,
    kCount
};

// Locked while the face is busy (a run or a solve): the commands that open a
// dialog, which would stall the run behind it, or that change a field or the
// board under the work.
bool LockedWhileBusy(FormCommand command);
// Whether the command can be given in this run state (idle: between runs).
bool CommandEnabled(FormCommand command, RunState state);

// One run's state, its steps and its stage, for a face to drive and show.
class RunControl {
public:
    RunState State() const { return state_; }
    // Steps (cells and regions) shown since the run began.
    int StepsShown() const { return steps_shown_; }

    // True when the state changed. kStart begins a run afresh: no steps, no stage.
    bool Apply(RunCommand command);
    // A step is on screen. True when the state changed (a single step held).
    bool StepShown();
    // The engine has reached a stage; true when it is a new one, which the
    // status line then names (a stage repeated says nothing new).
    bool EnterStage(const RunStageMark& mark);
    // The status line: the stage under way, or how the last run ended; nothing
    // before the first run.
    std::optional<PhraseLine> StatusLine() const;

private:
    RunState state_ = RunState::kIdle;
    int steps_shown_ = 0;
    std::optional<RunStageMark> stage_;
};

// The status line of a stage, in the catalogue's words.
PhraseLine StageLine(const RunStageMark& mark);

}  // namespace zilmarin
