#include "web/cpp/web_run_window.h"

#include <algorithm>
#include <chrono>

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "grille/key_size.h"
#include "web/cpp/page_run_control.h"

// The page's side of each call is Module.zlPage (web/src/run_module.ts).
// clang-format off
EM_JS(int, zl_js_number, (int which), { return Module.zlPage.number(which); });
EM_JS(void, zl_js_set_width, (int position), { Module.zlPage.setWidth(position); });
EM_JS(char16_t*, zl_js_field, (int which, int* length), {
    const text = Module.zlPage.field(which);
    const units = _malloc(2 * text.length + 2);
    for (let i = 0; i < text.length; ++i) {
        HEAPU16[(units >> 1) + i] = text.charCodeAt(i);
    }
    HEAP32[length >> 2] = text.length;
    return units;
});
EM_JS(void, zl_js_set_field, (int which, const char16_t* units, int length), {
    Module.zlPage.setField(which, Module.zlText(units, length));
});
EM_JS(void, zl_js_board_size, (int columns, int rows), {
    Module.zlPage.boardSize(columns, rows);
});
EM_JS(void, zl_js_cell, (int column, int row, const char16_t* units, int length), {
    Module.zlPage.cell(column, row, Module.zlText(units, length));
});
// Shows the step; true when the page must wait (what is left of the pause, a
// hold, or a turn for the browser's events), which only then costs an
// unwinding of the stack.
EM_JS(int, zl_js_show_step, (int left, int top, int right, int bottom, double pause_ms), {
    return Module.zlPage.showStep(left, top, right, bottom, pause_ms) ? 1 : 0;
});
EM_JS(void, zl_js_rule, (int counter_clockwise, int backwards, int odd_side, int centre_letter), {
    Module.zlPage.rule(counter_clockwise !== 0, backwards !== 0, odd_side !== 0, centre_letter !== 0);
});
EM_JS(void, zl_js_stage, (), { Module.zlPage.stage(); });
EM_ASYNC_JS(void, zl_js_wait, (), {
    await Module.zlPage.waitStep();
});
// clang-format on

namespace zilmarin::web {
namespace {

enum Number { kTableWidth = 0, kAnimationSpeed = 1 };
enum Field { kSource = 0, kKey = 1, kCryptogram = 2 };

std::u16string ReadField(Field which) {
    int length = 0;
    char16_t* units = zl_js_field(which, &length);
    std::u16string text(units, static_cast<std::size_t>(length));
    std::free(units);
    return text;
}

void WriteField(Field which, std::u16string_view text) {
    zl_js_set_field(which, text.data(), static_cast<int>(text.size()));
}

}  // namespace

WebRunWindow::WebRunWindow(std::uint64_t seed) : random_(MakeRandomSource(seed)) {}

int WebRunWindow::TableWidth() const {
    return zl_js_number(kTableWidth);
}

void WebRunWindow::SetTableWidth(int position) {
    // The page's slider clamps, and runs its handler only on a real change.
    zl_js_set_width(position);
}

int WebRunWindow::AnimationSpeed() const {
    return zl_js_number(kAnimationSpeed);
}

std::u16string WebRunWindow::SourceText() const {
    return ReadField(kSource);
}
void WebRunWindow::SetSourceText(std::u16string_view text) {
    WriteField(kSource, text);
}
std::u16string WebRunWindow::KeyText() const {
    return ReadField(kKey);
}
void WebRunWindow::SetKeyText(std::u16string_view text) {
    WriteField(kKey, text);
}
std::u16string WebRunWindow::CryptogramText() const {
    return ReadField(kCryptogram);
}
void WebRunWindow::SetCryptogramText(std::u16string_view text) {
    WriteField(kCryptogram, text);
}

void WebRunWindow::SetRule(const GrilleRule& rule) {
    // Kept as its convention plays it: an even side has no centre, so that a
    // key that made the side even may leave the window's own rule.
    rule_ = RuleOf(rule.ForSize(kMinGrilleSize));
    zl_js_rule(rule_.turn == TurnDirection::kCounterClockwise ? 1 : 0, rule_.backwards ? 1 : 0,
               rule_.odd_side ? 1 : 0, rule_.centre == CentreCell::kLastCharacter ? 1 : 0);
}

void WebRunWindow::ShowStep(int column, int row, int pause_ms) {
    ShowRegion(column, row, column, row, pause_ms);
}

void WebRunWindow::ShowRegion(int left, int top, int right, int bottom, int pause_ms) {
    Pace(left, top, right, bottom, pause_ms);
}

void WebRunWindow::PauseRun(int pause_ms) {
    // No selection: the picture stays as it is.
    Pace(-1, -1, -1, -1, pause_ms);
}

void WebRunWindow::Pace(int left, int top, int right, int bottom, int pause_ms) {
    SendChanges();
    using std::chrono::duration;
    using std::chrono::duration_cast;
    const auto now =
        duration_cast<StepSchedule::Clock>(duration<double, std::milli>(emscripten_get_now()));
    const StepSchedule::Clock deadline =
        schedule_.Deadline(now, std::chrono::milliseconds(std::max(0, pause_ms)));
    const double left_ms = duration<double, std::milli>(deadline - now).count();
    if (left >= 0) {
        // A step, not a pause alone: a single step asked for holds here.
        PageRunControl().StepShown();
    }
    if (zl_js_show_step(left, top, right, bottom, left_ms) != 0) {
        zl_js_wait();
    }
    // After a hold the deadline lies long past: the next pause starts anew.
    schedule_.Ended(deadline);
}

void WebRunWindow::EnterStage(const RunStageMark& mark) {
    if (PageRunControl().EnterStage(mark)) {
        zl_js_stage();
    }
}

void WebRunWindow::ShowSize(int size) {
    table_.SetColumnCount(size);
    table_.SetRowCount(size);
    SendChanges();
}

void WebRunWindow::SendChanges() {
    const Board::Changes changes = table_.ChangesSince(sent_);
    sent_ = table_.CurrentRevision();
    const auto send = [this](int column, int row) {
        const std::u16string& text = table_.Cell(column, row);
        zl_js_cell(column, row, text.data(), static_cast<int>(text.size()));
    };
    if (changes.everything) {
        zl_js_board_size(table_.ColumnCount(), table_.RowCount());
        for (int row = 0; row < table_.RowCount(); ++row) {
            for (int column = 0; column < table_.ColumnCount(); ++column) {
                send(column, row);
            }
        }
        return;
    }
    for (const CellPosition& cell : changes.cells) {
        send(cell.column, cell.row);
    }
}

}  // namespace zilmarin::web
