#include "testing/fake_window.h"

#include <algorithm>

#include "grille/key_size.h"

namespace zilmarin::testing {

FakeWindow::FakeWindow(std::unique_ptr<RandomSource> random) : random_(std::move(random)) {
    table_block_.SetColumnCount(table_width_);
    table_block_.SetRowCount(table_width_);
    work_block_.SetColumnCount(1);
    work_block_.SetRowCount(1);
}

void FakeWindow::SetTableWidth(int position) {
    position = std::clamp(position, kMinGrilleSize, kMaxGrilleSize);
    if (position == table_width_) {
        return;
    }
    table_width_ = position;
    ++table_width_handler_runs;
    table_block_.SetColumnCount(position);
    table_block_.SetRowCount(position);
    source_limit_ = 4 * position * position;
    if (source_text_.size() > static_cast<std::size_t>(source_limit_)) {
        SetSourceText(std::u16string_view(source_text_).substr(0, source_limit_));
    }
}

void FakeWindow::SetAnimationSpeed(int position) {
    animation_speed_ = std::clamp(position, 1, 100);
}

void FakeWindow::SetSourceText(std::u16string_view text) {
    if (text != source_text_) {
        source_text_ = text;
        ++source_change_events;
    }
}

void FakeWindow::SetKeyText(std::u16string_view text) {
    if (text != key_text_) {
        key_text_ = text;
        ++key_change_events;
    }
}

void FakeWindow::SetCryptogramText(std::u16string_view text) {
    if (text != cryptogram_text_) {
        cryptogram_text_ = text;
        ++cryptogram_change_events;
    }
}

void FakeWindow::ShowStep(int column, int row, int pause_ms) {
    Record({RecordedStep::Kind::kCell, column, row, column, row, pause_ms});
}

void FakeWindow::ShowRegion(int left, int top, int right, int bottom, int pause_ms) {
    Record({RecordedStep::Kind::kRegion, left, top, right, bottom, pause_ms});
}

void FakeWindow::PauseRun(int pause_ms) {
    Record({RecordedStep::Kind::kPause, 0, 0, 0, 0, pause_ms});
}

void FakeWindow::Record(RecordedStep step) {
    if (!recording) {
        return;
    }
    steps.push_back(step);
    if (between_steps) {
        between_steps(steps.size() - 1);
    }
}

int ScriptedRandom::Uniform(int n) {
    const int value = next_ < values_.size() ? values_[next_++] : 0;
    return n > 0 ? value % n : 0;
}

long long TotalPause(const std::vector<RecordedStep>& steps) {
    long long total = 0;
    for (const RecordedStep& step : steps) {
        total += step.pause_ms;
    }
    return total;
}

}  // namespace zilmarin::testing
