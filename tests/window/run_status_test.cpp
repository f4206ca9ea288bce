// The run's status line: one announcement for each stage of a run, none for
// its steps.
#include <QAccessible>
#include <QTest>
#include <QTimer>

#include "presentation/step_display.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "window/controls/status_line.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;

namespace {
// Written by hand from the stages of a run at N = 2.
const QStringList kEncryption{
    QStringLiteral(u"Нумерация клеток первой четверти"),
    QStringLiteral(u"Номера переносятся в другие четверти"),
    QStringLiteral(u"Выбор отверстий"),
    QStringLiteral(u"Трафарет готов"),
    QStringLiteral(u"Проход 1 из 4: текст вписывается в отверстия"),
    QStringLiteral(u"Проход 2 из 4: текст вписывается в отверстия"),
    QStringLiteral(u"Проход 3 из 4: текст вписывается в отверстия"),
    QStringLiteral(u"Проход 4 из 4: текст вписывается в отверстия"),
    QStringLiteral(u"Криптограмма: доска читается по строкам"),
    QStringLiteral(u"Шифрование завершено"),
};
const QStringList kDecryption{
    QStringLiteral(u"Трафарет рисуется по ключу"),
    QStringLiteral(u"Проход 1 из 4: криптограмма читается через отверстия"),
    QStringLiteral(u"Проход 2 из 4: криптограмма читается через отверстия"),
    QStringLiteral(u"Проход 3 из 4: криптограмма читается через отверстия"),
    QStringLiteral(u"Проход 4 из 4: криптограмма читается через отверстия"),
    QStringLiteral(u"Расшифровка завершена"),
};
}  // namespace

void RunStatusTest::eachStageIsAnnouncedOnce_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QStringList>("stages");
    QTest::newRow("encryption") << true << kEncryption;
    QTest::newRow("decryption") << false << kDecryption;
}

void RunStatusTest::eachStageIsAnnouncedOnce() {
    QFETCH(bool, encrypt);
    QFETCH(QStringList, stages);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setValue(2);
    c.settings_animation_speed->setValue(100);
    c.edit_source_text->SetText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    // The worked example of a size-2 grille.
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
    auto* const status_line = form->findChild<StatusLine*>(QStringLiteral("run_status"));
    QVERIFY(status_line != nullptr);

    // What the line raises to assistive technology (the offscreen platform has
    // no bridge to hear the event itself).
    QStringList said;
    QObject scope;
    connect(status_line, &StatusLine::Said, &scope, [&](const QString& text) { said << text; });
    // The keyboard on the command's button, and Space pressed, as a user runs it.
    QPushButton* const command = encrypt ? c.Button1 : c.Button2;
    command->setFocus(Qt::TabFocusReason);
    PressKey(*form, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));

    QCOMPARE(said, stages);
    QCOMPARE(status_line->text(), stages.back());
    // Heard as it reads: the label's text is its name, which it raises on each change.
    QVERIFY(status_line->accessibleName().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(status_line)->text(QAccessible::Name),
             stages.back());
    QVERIFY(status_line->isVisible());
    if (!encrypt) {
        QCOMPARE(c.edit_source_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    }
}

void RunStatusTest::theBoardSaysTheStageAndWhereAHeldRunWaits() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(99);
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
    // What a screen reader reads of the board, which has the keyboard in a run.
    const auto described = [&c] {
        return QAccessible::queryAccessibleInterface(c.table_block)->text(QAccessible::Description);
    };
    QCOMPARE(described(), QStringLiteral(u"Клетки, в которые решётка вписывает буквы текста"));

    QStringList heard;
    QObject scope;
    int shown = 0;
    // Held at the second step by F8, looked at, a step on by F10, looked at,
    // then finished by F9.
    const auto when_held = [&](Qt::Key next_key) {
        QTimer::singleShot(20, &scope, [&, next_key] {
            heard << described();
            PressKey(*form, next_key);
        });
    };
    connect(&form->Steps(), &StepDisplay::StepShown, &scope, [&] {
        ++shown;
        if (shown == 2) {
            PressKey(*form, Qt::Key_F8);
            when_held(Qt::Key_F10);
        } else if (shown == 3) {
            when_held(Qt::Key_F9);
        }
    });
    QTest::mouseClick(c.Button2, Qt::LeftButton);

    QCOMPARE(heard, (QStringList{QStringLiteral(u"Трафарет рисуется по ключу — пауза, шаг 2"),
                                 QStringLiteral(u"Трафарет рисуется по ключу — пауза, шаг 3")}));
    QCOMPARE(described(), QStringLiteral(u"Расшифровка завершена"));
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
}
