#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/step_schedule.h"
#include "engine/board.h"
#include "engine/run_window.h"
#include "grille/convention.h"
#include "grille/random_source.h"

namespace zilmarin::web {

// The page's controls as the engine sees them.
//
// Sliders and fields live in the page and are read from it whenever the engine
// asks, so that what the user changes during a run counts as in the window. The
// two boards live here; each step sends the page the cells changed since the
// last step it saw, then waits (Asyncify) until the page has shown the step for
// what the run's schedule leaves of its pause, or longer while the user holds
// the run.
class WebRunWindow final : public RunWindow {
public:
    explicit WebRunWindow(std::uint64_t seed);

    int TableWidth() const override;
    void SetTableWidth(int position) override;
    int AnimationSpeed() const override;

    std::u16string SourceText() const override;
    void SetSourceText(std::u16string_view text) override;
    std::u16string KeyText() const override;
    void SetKeyText(std::u16string_view text) override;
    std::u16string CryptogramText() const override;
    void SetCryptogramText(std::u16string_view text) override;

    Board& TableBlock() override { return table_; }
    Board& WorkBlock() override { return work_; }

    void ShowStep(int column, int row, int pause_ms) override;
    void ShowRegion(int left, int top, int right, int bottom, int pause_ms) override;
    void PauseRun(int pause_ms) override;

    RandomSource& Random() override { return *random_; }

    // The rule beside the size slider, which the page's control shows.
    GrilleRule Rule() const override { return rule_; }
    void SetRule(const GrilleRule& rule) override;
    // The page's run control hears of it, and the page's status line when it is new.
    void EnterStage(const RunStageMark& mark) override;

    // The idle board follows the size slider: N × N empty-looking cells.
    void ShowSize(int size);
    // Sends the page the cells that changed since it last saw the board.
    void SendChanges();
    // A new run keeps its own cadence.
    void StartRun() { schedule_.Restart(); }

private:
    // Shows a step (no selection for a region of -1) and waits out what the
    // schedule leaves of its pause: the window's pacing, to the nanosecond.
    void Pace(int left, int top, int right, int bottom, int pause_ms);

    Board table_;
    Board work_;
    Board::Revision sent_ = 0;
    std::unique_ptr<RandomSource> random_;
    StepSchedule schedule_;
    GrilleRule rule_;
};

}  // namespace zilmarin::web
