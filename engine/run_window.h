#pragma once

#include <string>

#include "engine/board.h"
#include "grille/convention.h"
#include "grille/random_source.h"
#include "grille/run_stages.h"

namespace zilmarin {

// Everything of the main window that a run reads, writes or shows.
//
// The engine keeps no model of its own: it reads the size and speed sliders at
// fixed points, writes the three fields, and its state is the cells of the two
// boards. Each setter behaves as the real control does: a field's change handler
// runs once when its text really changes, and the size slider clamps the position
// to 2..15 and runs its handler only when the clamped position differs.
class RunWindow {
public:
    virtual ~RunWindow() = default;

    // settings_table_width: the size N of the small grille.
    virtual int TableWidth() const = 0;
    virtual void SetTableWidth(int position) = 0;
    // settings_animation_speed: 1..100.
    virtual int AnimationSpeed() const = 0;

    virtual std::u16string SourceText() const = 0;
    virtual void SetSourceText(std::u16string_view text) = 0;
    virtual std::u16string KeyText() const = 0;
    virtual void SetKeyText(std::u16string_view text) = 0;
    virtual std::u16string CryptogramText() const = 0;
    virtual void SetCryptogramText(std::u16string_view text) = 0;

    // table_block, the visible board, and work_block, the hidden one.
    virtual Board& TableBlock() = 0;
    virtual Board& WorkBlock() = 0;

    // Select the cell, show the board as it is now, pause, let events through.
    virtual void ShowStep(int column, int row, int pause_ms) = 0;
    // The same with a rectangle selected.
    virtual void ShowRegion(int left, int top, int right, int bottom, int pause_ms) = 0;
    // Pause and let events through; the picture stays.
    virtual void PauseRun(int pause_ms) = 0;

    virtual RandomSource& Random() = 0;

    // The grille's rule beside the size slider; the window's own grille unless
    // the user chose another.
    virtual GrilleRule Rule() const { return {}; }
    // Where a decryption's key sets another side than the rule's: the rule
    // then follows the key.
    virtual void SetRule(const GrilleRule& /*rule*/) {}

    // The run has reached a stage (called before the stage's first step), or
    // its end; a face names it in its status line. The steps are the same
    // whether anything listens.
    virtual void EnterStage(const RunStageMark& /*mark*/) {}
};

}  // namespace zilmarin
