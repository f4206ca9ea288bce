#include "window/form/form_run_window.h"

#include "presentation/step_display.h"
#include "window/form/Unit1.h"
#include "window/text/text_convert.h"

namespace zilmarin {

int FormRunWindow::TableWidth() const {
    return form_.settings_table_width->value();
}

void FormRunWindow::SetTableWidth(int position) {
    // The slider clamps and signals only a real change, as the run expects.
    form_.settings_table_width->setValue(position);
}

int FormRunWindow::AnimationSpeed() const {
    return form_.settings_animation_speed->value();
}

std::u16string FormRunWindow::SourceText() const {
    return ToU16(form_.edit_source_text->Text());
}

void FormRunWindow::SetSourceText(std::u16string_view text) {
    form_.edit_source_text->SetText(ToQString(text));
}

std::u16string FormRunWindow::KeyText() const {
    return ToU16(form_.edit_key_text->Text());
}

void FormRunWindow::SetKeyText(std::u16string_view text) {
    form_.edit_key_text->SetText(ToQString(text));
}

std::u16string FormRunWindow::CryptogramText() const {
    return ToU16(form_.edit_kriptogramma_text->Text());
}

void FormRunWindow::SetCryptogramText(std::u16string_view text) {
    form_.edit_kriptogramma_text->SetText(ToQString(text));
}

Board& FormRunWindow::TableBlock() {
    return form_.TableModel();
}

Board& FormRunWindow::WorkBlock() {
    return form_.WorkBlock();
}

void FormRunWindow::ShowStep(int column, int row, int pause_ms) {
    steps_.ShowStep(column, row, pause_ms);
}

void FormRunWindow::ShowRegion(int left, int top, int right, int bottom, int pause_ms) {
    steps_.ShowRegion(left, top, right, bottom, pause_ms);
}

GrilleRule FormRunWindow::Rule() const {
    return form_.Rule();
}

void FormRunWindow::SetRule(const GrilleRule& rule) {
    form_.SetRule(rule);
}

void FormRunWindow::PauseRun(int pause_ms) {
    steps_.PauseRun(pause_ms);
}

void FormRunWindow::EnterStage(const RunStageMark& mark) {
    steps_.EnterStage(mark);
}

}  // namespace zilmarin
