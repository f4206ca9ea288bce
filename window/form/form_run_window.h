#pragma once

#include "engine/run_window.h"

namespace zilmarin {

class TForm1;
class StepDisplay;

// The main window as a run sees it: its sliders, fields, boards and step display.
class FormRunWindow final : public RunWindow {
public:
    FormRunWindow(TForm1& form, StepDisplay& steps, RandomSource& random)
        : form_(form), steps_(steps), random_(random) {}

    int TableWidth() const override;
    void SetTableWidth(int position) override;
    int AnimationSpeed() const override;

    std::u16string SourceText() const override;
    void SetSourceText(std::u16string_view text) override;
    std::u16string KeyText() const override;
    void SetKeyText(std::u16string_view text) override;
    std::u16string CryptogramText() const override;
    void SetCryptogramText(std::u16string_view text) override;

    Board& TableBlock() override;
    Board& WorkBlock() override;

    void ShowStep(int column, int row, int pause_ms) override;
    void ShowRegion(int left, int top, int right, int bottom, int pause_ms) override;
    void PauseRun(int pause_ms) override;
    RandomSource& Random() override { return random_; }
    GrilleRule Rule() const override;
    void SetRule(const GrilleRule& rule) override;
    void EnterStage(const RunStageMark& mark) override;

private:
    TForm1& form_;
    StepDisplay& steps_;
    RandomSource& random_;
};

}  // namespace zilmarin
