#pragma once

#include <QString>

class QWidget;

namespace zilmarin {

// The commands' modal warning: title "Warning", one OK button that Enter, Esc
// and the close button all stand for, centred on the screen. The message's two
// lines are separated by a carriage return.
void ShowWarning(QWidget* parent, const QString& message);
// The same box with a second button for the command that mends the input,
// beside OK; true when that button was pressed. OK stays the default.
bool ShowWarningWithCommand(QWidget* parent, const QString& message, const QString& command);

}  // namespace zilmarin
