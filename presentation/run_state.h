#pragma once

namespace zilmarin {

// Where a run stands, as the window's commands see it.
enum class RunState {
    kIdle,       // no run under way
    kRunning,    // steps follow one another at the speed slider's pace
    kPaused,     // held at a step until the user goes on
    kFinishing,  // the rest of the run without pauses
};

}  // namespace zilmarin
