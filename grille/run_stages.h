#pragma once

namespace zilmarin {

// The stages of an animated run, in the order a run passes through them: what
// a face names in its status line while the run shows its steps.
enum class RunStage {
    kNumbering,       // the first quarter's cells numbered
    kCopyingNumbers,  // the numbers copied, turned, into the other quarters
    kHoles,           // the quarters shown and a hole drawn for every number
    kStencilReady,    // the numbered board turned into the stencil
    kStencilFromKey,  // the stencil drawn cell by cell from a key
    kWritingPass,     // a position of the stencil taking its letters
    kReadingPass,     // a position of the stencil giving its letters back
    kCryptogram,      // the board read out row by row
    kEncrypted,       // the run's end
    kDecrypted,
};

// A stage and, for a pass, which of the four; a text of several blocks says
// which block too.
struct RunStageMark {
    RunStage stage = RunStage::kNumbering;
    int pass = 0;  // 1..4 for a pass, 0 otherwise
    int block = 1;
    int blocks = 1;
    friend bool operator==(const RunStageMark&, const RunStageMark&) = default;
};

}  // namespace zilmarin
