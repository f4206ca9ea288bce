#include "window/controls/status_line.h"

namespace zilmarin {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

void StatusLine::Say(const QString& text) {
    if (text == this->text()) {
        return;
    }
    // A label with no accessible name of its own raises the name change itself
    // when its text changes: one event, heard once.
    setText(text);
    emit Said(text);
}

}  // namespace zilmarin
