#include "tests/window/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

namespace zilmarin::testing {

void AnswerFileDialog(const QString& path) {
    WhenModal<QFileDialog>([path](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            qWarning("the file dialog has no name field");
            dialog->reject();
            return;
        }
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void PrintNextToFile(const QString& path, bool* printed) {
    WhenModal<QPrintDialog>([path, printed](QPrintDialog* print) {
        auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = print->findChild<QDialogButtonBox*>();
        if (name == nullptr || buttons == nullptr) {
            print->reject();
            return;
        }
        *printed = true;
        name->setText(path);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

void AcceptInputDialog() {
    WhenModal<QInputDialog>(
        [](QInputDialog* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
}

void CancelNextDialog() {
    WhenModal<QDialog>([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

void ClickMenuCommand(QMenuBar& bar, QMenu& menu, QAction& command) {
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                      bar.actionGeometry(menu.menuAction()).center());
    if (!QTest::qWaitForWindowExposed(&menu)) {
        qWarning("the menu did not open");
        return;
    }
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                      menu.actionGeometry(&command).center());
}

}  // namespace zilmarin::testing
