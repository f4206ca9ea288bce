#include "window/form/warning_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace zilmarin {

namespace {
// Qt centres a box on its parent; this one goes to the middle of the screen,
// and never past its top or left edge, where its title and its button could
// not be reached.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = this->screen();
        if (screen == nullptr) {
            return;
        }
        const QRect available = screen->availableGeometry();
        // On a small screen Qt makes a box of a long line as wide as the
        // screen, and its frame then hangs over the edges.
        const int frame_width = frameGeometry().width() - width();
        if (width() + frame_width > available.width()) {
            const int fitting = available.width() - frame_width;
            const int height_needed = heightForWidth(fitting);
            setFixedSize(fitting, height_needed > 0 ? height_needed : height());
        }
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
};
}  // namespace

namespace {
bool ShowBox(QWidget* parent, const QString& message, const QString& command) {
    QString shown = message;
    shown.replace(u'\r', u'\n');
    CentredMessageBox box(QMessageBox::Warning,
                          QCoreApplication::translate("WarningBox", "Warning"), shown,
                          QMessageBox::NoButton, parent);
    // A message quotes file names and texts the user gave: shown as they are,
    // never read as markup, which Qt would otherwise guess from a "<b>".
    box.setTextFormat(Qt::PlainText);
    QPushButton* mend = nullptr;
    if (!command.isEmpty()) {
        mend = box.addButton(command, QMessageBox::ActionRole);
        mend->setObjectName(QStringLiteral("warning_command"));
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return mend != nullptr && box.clickedButton() == mend;
}
}  // namespace

void ShowWarning(QWidget* parent, const QString& message) {
    ShowBox(parent, message, {});
}

bool ShowWarningWithCommand(QWidget* parent, const QString& message, const QString& command) {
    return ShowBox(parent, message, command);
}

}  // namespace zilmarin
