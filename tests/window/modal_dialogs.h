#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace zilmarin::testing {

// Once a modal dialog of the kind opens (polled on the event loop, so also from
// inside a run's pause or another dialog), hands it to `act`. Gives up after a
// few seconds, and the test then fails on what did not happen.
template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> act, int tries = 500) {
    QTimer::singleShot(tries == 500 ? 0 : 10, qApp, [act = std::move(act), tries] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            act(dialog);
        } else if (tries > 0) {
            WhenModal<Dialog>(act, tries - 1);
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            // Not the dialog expected: close it, so the test fails instead of hanging.
            qWarning("an unexpected modal dialog: %s", other->metaObject()->className());
            other->close();
        }
    });
}

// Writes the path into the next file dialog's name field and presses Enter.
void AnswerFileDialog(const QString& path);
// In Qt's own print dialog that opens next, prints to the PDF file `path` and
// sets `*printed`; rejects a dialog that offers no file to print to.
void PrintNextToFile(const QString& path, bool* printed);

// Presses Enter in the next input dialog, taking what it offers.
void AcceptInputDialog();
// Presses Escape in the next modal dialog of any kind.
void CancelNextDialog();

// Opens the menu with a click on its title in the bar, then clicks the command.
void ClickMenuCommand(QMenuBar& bar, QMenu& menu, QAction& command);

}  // namespace zilmarin::testing
