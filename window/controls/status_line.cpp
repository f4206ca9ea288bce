#include "window/controls/status_line.h"

#include <QAccessible>

namespace zilmarin {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

void StatusLine::Say(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    QAccessibleEvent said(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
    emit Said(text);
}

}  // namespace zilmarin
