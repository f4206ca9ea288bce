#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;

namespace {
// What a screen reader announces for the widget.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

bool IsRussian(const QString& text) {
    bool cyrillic = false;
    for (const QChar ch : text) {
        if (ch.isLetter()) {
            if (ch.script() != QChar::Script_Cyrillic) {
                return false;
            }
            cyrillic = true;
        }
    }
    return cyrillic;
}

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
}  // namespace

void AccessibilityTest::everyControlHasARussianName() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    // Sliders, fields and buttons are named after what their captions say, so
    // a listener hears the same words a reader sees.
    const std::pair<QWidget*, QString> named[] = {
        {c.settings_table_width, QStringLiteral(u"Размерность малой решётки")},
        {c.settings_animation_speed, QStringLiteral(u"Скорость анимации")},
        {c.edit_source_text, QStringLiteral(u"Исходный текст")},
        {c.edit_key_text, QStringLiteral(u"Ключ криптограммы")},
        {c.edit_kriptogramma_text, QStringLiteral(u"Криптограмма")},
        {c.Button1, QStringLiteral(u"Шифровать")},
        {c.Button2, QStringLiteral(u"Расшифровать")},
    };
    for (const auto& [widget, name] : named) {
        QCOMPARE(SpokenName(widget), name);
    }

    // The rest only need a name of their own: the board and the two pictures
    // would otherwise be announced as nothing at all.
    QWidget* const all[] = {c.Label1,
                            c.table_block,
                            c.settings_table_width,
                            c.label_table_width,
                            c.settings_animation_speed,
                            c.label_animation_speed,
                            c.edit_source_text,
                            c.label_source_text,
                            c.Button1,
                            c.Button2,
                            c.Label_key_text,
                            c.Label_kriptogramma_text,
                            c.edit_kriptogramma_text,
                            c.edit_key_text,
                            c.Image_author_copyright,
                            c.Image_program_version};
    QStringList names;
    for (QWidget* widget : all) {
        const QString name = SpokenName(widget);
        const QString what = QString::fromLatin1(widget->metaObject()->className()) + u' ' + name;
        QVERIFY2(IsRussian(name), qPrintable(what));
        QVERIFY2(!names.contains(name), qPrintable(what + QStringLiteral(" is not the only one")));
        names << name;
    }
}

void AccessibilityTest::tabWalksTheControlsInTheirOrder() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    QWidget* const order[] = {c.table_block,
                              c.settings_table_width,
                              c.settings_animation_speed,
                              c.edit_source_text,
                              c.Button1,
                              c.Button2,
                              c.edit_kriptogramma_text,
                              c.edit_key_text};
    const int count = static_cast<int>(std::size(order));
    c.table_block->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), c.table_block);

    // Once round and back to the board, then the same way backwards.
    for (int i = 1; i <= count; ++i) {
        PressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i % count]);
    }
    for (int i = count - 1; i >= 0; --i) {
        PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // Tab moves on rather than typing into a field.
    QVERIFY(c.edit_key_text->Text().isEmpty());
    QVERIFY(c.edit_kriptogramma_text->Text().isEmpty());
    QVERIFY(c.edit_source_text->Text().isEmpty());
}

void AccessibilityTest::slidersMoveWithArrowAndPageKeys() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.settings_table_width->value(), 5);
    PressOnFocus(Qt::Key_Right);
    QCOMPARE(c.settings_table_width->value(), 6);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(c.settings_table_width->value(), 8);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(c.settings_table_width->value(), 7);
    // The keys run the same handler as the mouse: the board follows.
    QCOMPARE(form->TableModel().RowCount(), 7);
    QCOMPARE(c.label_table_width->text(), QStringLiteral(u"Размерность малой решётки (7)"));

    PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.settings_animation_speed);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(c.settings_animation_speed->value(), 95);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(c.settings_animation_speed->value(), 94);
    PressOnFocus(Qt::Key_PageDown);
    QCOMPARE(c.settings_animation_speed->value(), 92);
    QCOMPARE(c.label_animation_speed->text(), QStringLiteral(u"Скорость анимации (92)"));
    QCOMPARE(c.settings_table_width->value(), 7);
}

void AccessibilityTest::spaceOnAFocusedButtonClicksIt() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.Button1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), c.Button1);

    const auto seen = CloseNextBox(CloseBy::kOkButton);
    PressOnFocus(Qt::Key_Space);
    QCOMPARE(seen->text,
             QStringLiteral(u"Ошибка! Поле \"Исходный текст\" пустое.\nВведите исходный текст"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}
