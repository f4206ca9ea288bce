#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/run_window.h"

namespace zilmarin::testing {

// One step of a run as the window was asked to show it.
struct RecordedStep {
    enum class Kind { kCell, kRegion, kPause };
    Kind kind = Kind::kCell;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int pause_ms = 0;
    friend bool operator==(const RecordedStep&, const RecordedStep&) = default;
};

// A window without a screen. It behaves like the real one where a run can tell
// (slider clamping, change handlers, the size slider resizing the board and
// limiting the source text) and records every step with its pause. A test can act
// between two steps through `between_steps`, as a user would during a pause.
class FakeWindow : public RunWindow {
public:
    explicit FakeWindow(std::unique_ptr<RandomSource> random);

    int TableWidth() const override { return table_width_; }
    void SetTableWidth(int position) override;
    int AnimationSpeed() const override { return animation_speed_; }
    void SetAnimationSpeed(int position);

    std::u16string SourceText() const override { return source_text_; }
    void SetSourceText(std::u16string_view text) override;
    std::u16string KeyText() const override { return key_text_; }
    void SetKeyText(std::u16string_view text) override;
    std::u16string CryptogramText() const override { return cryptogram_text_; }
    void SetCryptogramText(std::u16string_view text) override;

    Board& TableBlock() override { return table_block_; }
    Board& WorkBlock() override { return work_block_; }

    void ShowStep(int column, int row, int pause_ms) override;
    void ShowRegion(int left, int top, int right, int bottom, int pause_ms) override;
    void PauseRun(int pause_ms) override;
    RandomSource& Random() override { return *random_; }
    GrilleRule Rule() const override { return rule; }
    void SetRule(const GrilleRule& chosen) override { rule = chosen; }

    GrilleRule rule;

    // Off for benchmarks: no record is kept, nothing is called between steps.
    bool recording = true;
    std::vector<RecordedStep> steps;
    std::function<void(std::size_t step_index)> between_steps;

    int source_limit() const { return source_limit_; }
    int table_width_handler_runs = 0;
    int source_change_events = 0;
    int key_change_events = 0;
    int cryptogram_change_events = 0;

private:
    void Record(RecordedStep step);

    int table_width_ = 5;
    int animation_speed_ = 100;
    int source_limit_ = 100;
    std::u16string source_text_;
    std::u16string key_text_;
    std::u16string cryptogram_text_;
    Board table_block_;
    Board work_block_;
    std::unique_ptr<RandomSource> random_;
};

// A random source that plays back a fixed list of values, for worked examples.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int Uniform(int n) override;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// The sum of all pauses of a recorded run.
long long TotalPause(const std::vector<RecordedStep>& steps);

}  // namespace zilmarin::testing
