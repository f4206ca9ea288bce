/*
 * Decides how a run moves between its states, which commands a face may offer in each, and what
 * its status line says. The free functions are pure rules over a state; RunControl keeps the
 * current state, step count and stage, and passes each command or shown step through those rules.
 * Its bool results tell the caller whether anything changed.
 */
#include "common/run_control/run_control.h"

namespace zilmarin {

namespace {
bool UnderWay(RunState state) {
    return state != RunState::kIdle;
}

// Held, a step asked for, or running: the user still paces the run.
bool Paced(RunState state) {
    return state == RunState::kRunning || state == RunState::kHeld || state == RunState::kOneStep;
}
}  // namespace

// Stop leads to idle from every state and start works only from idle; the other commands need a
// paced run. A finishing run therefore ignores pause and step, and only kStop takes it out of that
// state.
RunState AfterCommand(RunState state, RunCommand command) {
    if (command == RunCommand::kStop) {
        return RunState::kIdle;
    }
    if (command == RunCommand::kStart) {
        return state == RunState::kIdle ? RunState::kRunning : state;
    }
    if (!Paced(state)) {
        return state;  // nothing to pace: idle, or finishing without pauses
    }
    switch (command) {
        case RunCommand::kPauseOrContinue:
            // A step asked for reads as held, so the same key lets it go on.
            return state == RunState::kRunning ? RunState::kHeld : RunState::kRunning;
        case RunCommand::kNextStep:
            // Asked of a running run, this also ends in a hold: kRunning becomes kOneStep, and
            // AfterStep turns that into kHeld once the step is shown.
            return RunState::kOneStep;
        case RunCommand::kFinish:
            return RunState::kFinishing;
        // Both returned above; they are listed so that the switch names every command.
        case RunCommand::kStart:
        case RunCommand::kStop:
            break;
    }
    return state;
}

RunState AfterStep(RunState state) {
    return state == RunState::kOneStep ? RunState::kHeld : state;
}

bool ShownAsHeld(RunState state) {
    return state == RunState::kHeld || state == RunState::kOneStep;
}

bool LockedWhileBusy(FormCommand command) {
    switch (command) {
        case FormCommand::kEncrypt:
        case FormCommand::kDecrypt:
        case FormCommand::kTableWidth:
        case FormCommand::kGrilleRule:
        case FormCommand::kOpenText:
        case FormCommand::kSaveKeyAndCryptogram:
        case FormCommand::kPrintStencil:
        case FormCommand::kExportStencil:
        case FormCommand::kWorksheets:
        case FormCommand::kCrackCryptogram:
        case FormCommand::kCheckAnswer:
        case FormCommand::kAbout:
            return true;
        // What is left stays usable during a run, such as zoom, speed and exit; the pacing
        // commands get their own test in CommandEnabled.
        default:
            return false;
    }
}

// Pacing commands need a paced run, the rest only an unlocked one. While finishing, kNextStep and
// kEncrypt are both refused but kZoom is allowed.
bool CommandEnabled(FormCommand command, RunState state) {
    switch (command) {
        case FormCommand::kPauseOrContinue:
        case FormCommand::kNextStep:
        case FormCommand::kFinish:
            return Paced(state);
        default:
            return !(UnderWay(state) && LockedWhileBusy(command));
    }
}

bool RunControl::Apply(RunCommand command) {
    const RunState next = AfterCommand(state_, command);
    // A start during a run leaves the state as it was, so the count and stage of that run survive.
    // This must be tested before state_ is overwritten.
    if (command == RunCommand::kStart && next != state_) {
        steps_shown_ = 0;
        // Cleared on start and not on stop, so StatusLine can still name the last stage after the
        // run has ended.
        stage_.reset();
    }
    const bool changed = next != state_;
    state_ = next;
    return changed;
}

bool RunControl::StepShown() {
    ++steps_shown_;
    const RunState next = AfterStep(state_);
    const bool changed = next != state_;
    state_ = next;
    return changed;
}

bool RunControl::EnterStage(const RunStageMark& mark) {
    // An empty stage_ equals no mark, so the first stage of a run counts as new.
    if (stage_ == mark) {
        return false;
    }
    stage_ = mark;
    return true;
}

std::optional<PhraseLine> RunControl::StatusLine() const {
    if (!stage_) {
        return std::nullopt;
    }
    return StageLine(*stage_);
}

PhraseLine StageLine(const RunStageMark& mark) {
    // Block numbers appear only when there are several: block 2 of 3 in pass 4 gives {2, 3, 4},
    // while a single block gives just {4}.
    const bool blocks = mark.blocks > 1;
    const long long block = mark.block;
    const long long of = mark.blocks;
    const long long pass = mark.pass;
    switch (mark.stage) {
        case RunStage::kNumbering:
            return {Phrase::kRunNumbering, {}};
        case RunStage::kCopyingNumbers:
            return {Phrase::kRunCopyingNumbers, {}};
        case RunStage::kHoles:
            return {Phrase::kRunHoles, {}};
        case RunStage::kStencilReady:
            return {Phrase::kRunStencilReady, {}};
        case RunStage::kStencilFromKey:
            return blocks ? PhraseLine{Phrase::kRunBlockStencil, {block, of}}
                          : PhraseLine{Phrase::kRunStencilFromKey, {}};
        case RunStage::kWritingPass:
            return blocks ? PhraseLine{Phrase::kRunBlockWritingPass, {block, of, pass}}
                          : PhraseLine{Phrase::kRunWritingPass, {pass}};
        case RunStage::kReadingPass:
            return blocks ? PhraseLine{Phrase::kRunBlockReadingPass, {block, of, pass}}
                          : PhraseLine{Phrase::kRunReadingPass, {pass}};
        case RunStage::kCryptogram:
            return blocks ? PhraseLine{Phrase::kRunBlockCryptogram, {block, of}}
                          : PhraseLine{Phrase::kRunCryptogram, {}};
        case RunStage::kEncrypted:
            return {Phrase::kRunEncrypted, {}};
        case RunStage::kDecrypted:
            return {Phrase::kRunDecrypted, {}};
    }
    return {};
}

}  // namespace zilmarin
