// The menu bar: its menus, commands and shortcuts, and which commands a run's
// state allows.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "presentation/step_display.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "window/controls/graphite_style.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;

namespace {
// A command as the menu shows it: its caption (mnemonic marks dropped) and the
// shortcut beside it.
QString AsShown(const QAction* action) {
    QString caption = action->text();
    caption.remove(u'&');
    const QString shortcut = action->shortcut().toString(QKeySequence::PortableText);
    return shortcut.isEmpty() ? caption : caption + QStringLiteral(" [") + shortcut + u']';
}

QStringList MenuAsShown(const QMenu* menu) {
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            shown << AsShown(action);
        }
    }
    return shown;
}

// Which of the commands are enabled, in the menus' order.
QList<bool> Enabled(const FormMenus& m) {
    return {m.open_text->isEnabled(),     m.save_key_and_cryptogram->isEnabled(),
            m.print_stencil->isEnabled(), m.export_stencil->isEnabled(),
            m.exit->isEnabled(),          m.pause_or_continue->isEnabled(),
            m.next_step->isEnabled(),     m.finish->isEnabled(),
            m.how_it_works->isEnabled(),  m.about->isEnabled(),
            m.worksheets->isEnabled(),    m.check_answer->isEnabled()};
}
}  // namespace

void MenuBarTest::menusListTheirCommandsWithShortcuts() {
    const auto form = MakeActiveForm();
    QStringList titles;
    for (const QAction* action : form->menuBar()->actions()) {
        titles << action->text().remove(u'&');
    }
    QCOMPARE(titles, (QStringList{QStringLiteral(u"Файл"), QStringLiteral(u"Вид"),
                                  QStringLiteral(u"Прогон"), QStringLiteral(u"Анализ"),
                                  QStringLiteral(u"Справка")}));
    const FormMenus& m = form->Menus();
    QCOMPARE(MenuAsShown(m.file),
             (QStringList{QStringLiteral(u"Открыть текст… [Ctrl+O]"),
                          QStringLiteral(u"Сохранить ключ и криптограмму… [Ctrl+S]"),
                          QStringLiteral(u"Печать трафарета… [Ctrl+P]"),
                          QStringLiteral(u"Экспорт трафарета… [Ctrl+Shift+E]"),
                          QStringLiteral(u"Задания для класса… [Ctrl+Shift+W]"),
                          QStringLiteral(u"Выход [Ctrl+Q]")}));
    QCOMPARE(MenuAsShown(m.view),
             (QStringList{QStringLiteral(u"Крупнее [Ctrl++]"), QStringLiteral(u"Мельче [Ctrl+-]"),
                          QStringLiteral(u"Обычный размер [Ctrl+0]"),
                          QStringLiteral(u"Вся доска на виду [Ctrl+9]"),
                          QStringLiteral(u"Во весь экран [F11]")}));
    QCOMPARE(MenuAsShown(m.analysis),
             (QStringList{QStringLiteral(u"Взломать криптограмму… [Ctrl+Shift+K]"),
                          QStringLiteral(u"Проверить ответ… [Ctrl+Shift+A]")}));
    QCOMPARE(MenuAsShown(m.run),
             (QStringList{QStringLiteral(u"Правило решётки… [Ctrl+Shift+R]"),
                          QStringLiteral(u"Пауза [F8]"), QStringLiteral(u"Следующий шаг [F10]"),
                          QStringLiteral(u"Завершить без пауз [F9]")}));
    QCOMPARE(MenuAsShown(m.help),
             (QStringList{QStringLiteral(u"Как работает поворотная решётка [F1]"),
                          QStringLiteral(u"О программе")}));
    // An empty «Анализ» cannot be opened; once it has a command, it can.
    QCOMPARE(m.analysis->menuAction()->isEnabled(), !m.analysis->isEmpty());
}

void MenuBarTest::commandsFollowTheRunState() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(99);
    c.settings_table_width->setValue(2);
    c.edit_source_text->SetText(QStringLiteral("state"));
    const FormMenus& m = form->Menus();
    const QList<bool> between_runs{true,  true,  true, true, true, false,
                                   false, false, true, true, true, true};
    QCOMPARE(Enabled(m), between_runs);

    QObject scope;
    QList<bool> running;
    QList<bool> paused;
    QList<bool> finishing;
    QString pause_caption_when_held;
    int shown = 0;
    connect(&form->Steps(), &StepDisplay::StepShown, &scope, [&] {
        if (++shown != 3) {
            return;
        }
        running = Enabled(m);
        PressKey(*form, Qt::Key_F8);
        QTimer::singleShot(20, &scope, [&] {
            paused = Enabled(m);
            pause_caption_when_held = m.pause_or_continue->text().remove(u'&');
            PressKey(*form, Qt::Key_F9);
        });
    });
    connect(&form->Steps(), &StepDisplay::RunStateChanged, &scope, [&](RunState state) {
        if (state == RunState::kFinishing) {
            finishing = Enabled(m);
        }
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);

    // A run locks every command that opens a dialog (it would stall the run
    // behind it) or changes a field; help's own window and leaving stay.
    QCOMPARE(running, (QList<bool>{false, false, false, false, true, true, true, true, true, false,
                                   false, false}));
    QCOMPARE(paused, running);
    QCOMPARE(pause_caption_when_held, QStringLiteral(u"Продолжить"));
    QCOMPARE(finishing, (QList<bool>{false, false, false, false, true, false, false, false, true,
                                     false, false, false}));
    QCOMPARE(Enabled(m), between_runs);
    QCOMPARE(m.pause_or_continue->text().remove(u'&'), QStringLiteral(u"Пауза"));
    // Outside a run the run keys do nothing at all.
    PressKey(*form, Qt::Key_F8);
    QCOMPARE(form->Steps().State(), RunState::kIdle);
}

void MenuBarTest::exitClosesTheWindow() {
    const auto form = MakeActiveForm();
    PressKey(*form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

void MenuBarTest::menusOpenFromTheKeyboardInEveryLayout() {
    // The program's own style, which lets Alt alone reach the menu bar.
    QApplication::setStyle(MakeGraphiteStyle().release());
    {
        const auto form = MakeActiveForm();
        const FormMenus& m = form->Menus();
        // With a Latin layout, Alt and the key of each mnemonic's letter on the
        // Russian layout: Ф is on A, В on D, П on G, А on F, С on C.
        const std::pair<Qt::Key, QMenu*> keys[] = {{Qt::Key_A, m.file},
                                                   {Qt::Key_D, m.view},
                                                   {Qt::Key_G, m.run},
                                                   {Qt::Key_F, m.analysis},
                                                   {Qt::Key_C, m.help}};
        for (const auto& [key, menu] : keys) {
            const QString letter = QString(QChar(u'a' + (key - Qt::Key_A)));
            PressKey(*form, key, Qt::AltModifier, letter);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        }
    }
    {
        const auto form = MakeActiveForm();
        const FormMenus& m = form->Menus();
        // Alt alone puts the keyboard on the first menu; the arrows open
        // «Справка» and reach «О программе». The window system sends the
        // modifiers held before each key; Qt counts the Alt key into them.
        QWindow* const handle = form->windowHandle();
        QTest::sendKeyEvent(QTest::Press, handle, Qt::Key_Alt, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, handle, Qt::Key_Alt, QString(), Qt::NoModifier);
        QCOMPARE(form->menuBar()->activeAction(), m.file->menuAction());
        QTest::keyClick(form->menuBar(), Qt::Key_Left);
        QCOMPARE(form->menuBar()->activeAction(), m.help->menuAction());
        QTest::keyClick(form->menuBar(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(m.help));
        QTest::keyClick(m.help, Qt::Key_Down);
        QCOMPARE(m.help->activeAction(), m.about);
        QTest::keyClick(m.help, Qt::Key_Escape);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
}
