#include "tests/window/window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "grille/random_source.h"
#include "window/menus/menu_bar.h"

namespace zilmarin::testing {

std::unique_ptr<TForm1> MakeForm(std::uint64_t seed) {
    auto form = std::make_unique<TForm1>(MakeRandomSource(seed), BuildMenus);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qWarning("the test window was not exposed");
    }
    return form;
}

void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        const bool line_break = ch == u'\n';
        const int key = line_break ? Qt::Key_Return : 0;
        const QString typed = line_break ? QStringLiteral("\r") : QString(ch);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

std::shared_ptr<SeenBox> CloseNextBox(CloseBy how) {
    auto seen = std::make_shared<SeenBox>();
    QTimer::singleShot(0, qApp, [seen, how] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->buttons = static_cast<int>(box->buttons().size());
        switch (how) {
            case CloseBy::kOkButton:
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                break;
            case CloseBy::kEnter:
                QTest::keyClick(box, Qt::Key_Enter);
                break;
            case CloseBy::kEscape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
        }
    });
    return seen;
}

}  // namespace zilmarin::testing
