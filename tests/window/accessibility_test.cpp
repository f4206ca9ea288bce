#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"
#include "window/messages.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;
using zilmarin::testing::MakeForm;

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

// The window must be active, or key presses reach no focus widget.
std::unique_ptr<TForm1> MakeActiveForm() {
    auto form = MakeForm();
    QApplication::setActiveWindow(form.get());
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the test window did not become active");
    }
    return form;
}

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
}  // namespace

void AccessibilityTest::everyControlHasARussianName() {
    const auto form = MakeForm();
    // Sliders, fields and buttons are named after what their captions say, so
    // a listener hears the same words a reader sees.
    const std::pair<QWidget*, QString> named[] = {
        {form->settings_table_width, QStringLiteral(u"Размерность малой решётки")},
        {form->settings_animation_speed, QStringLiteral(u"Скорость анимации")},
        {form->edit_source_text, QStringLiteral(u"Исходный текст")},
        {form->edit_key_text, QStringLiteral(u"Ключ криптограммы")},
        {form->edit_kriptogramma_text, QStringLiteral(u"Криптограмма")},
        {form->Button1, QStringLiteral(u"Шифровать")},
        {form->Button2, QStringLiteral(u"Расшифровать")},
    };
    for (const auto& [widget, name] : named) {
        QCOMPARE(SpokenName(widget), name);
    }

    // The rest only need a name of their own: the board and the two pictures
    // would otherwise be announced as nothing at all.
    QWidget* const all[] = {form->Label1,
                            form->table_block,
                            form->settings_table_width,
                            form->label_table_width,
                            form->settings_animation_speed,
                            form->label_animation_speed,
                            form->edit_source_text,
                            form->label_source_text,
                            form->Button1,
                            form->Button2,
                            form->Label_key_text,
                            form->Label_kriptogramma_text,
                            form->edit_kriptogramma_text,
                            form->edit_key_text,
                            form->Image_author_copyright,
                            form->Image_program_version};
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
    QWidget* const order[] = {form->table_block,
                              form->settings_table_width,
                              form->settings_animation_speed,
                              form->edit_source_text,
                              form->Button1,
                              form->Button2,
                              form->edit_kriptogramma_text,
                              form->edit_key_text};
    const int count = static_cast<int>(std::size(order));
    form->table_block->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), form->table_block);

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
    QVERIFY(form->edit_key_text->Text().isEmpty());
    QVERIFY(form->edit_kriptogramma_text->Text().isEmpty());
    QVERIFY(form->edit_source_text->Text().isEmpty());
}

void AccessibilityTest::slidersMoveWithArrowAndPageKeys() {
    const auto form = MakeActiveForm();
    form->settings_table_width->setFocus(Qt::TabFocusReason);
    QCOMPARE(form->settings_table_width->value(), 5);
    PressOnFocus(Qt::Key_Right);
    QCOMPARE(form->settings_table_width->value(), 6);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(form->settings_table_width->value(), 8);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(form->settings_table_width->value(), 7);
    // The keys run the same handler as the mouse: the board follows.
    QCOMPARE(form->TableModel().RowCount(), 7);
    QCOMPARE(form->label_table_width->text(), messages::TableWidthCaption(7));

    PressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->settings_animation_speed);
    PressOnFocus(Qt::Key_PageUp);
    QCOMPARE(form->settings_animation_speed->value(), 95);
    PressOnFocus(Qt::Key_Left);
    QCOMPARE(form->settings_animation_speed->value(), 94);
    PressOnFocus(Qt::Key_PageDown);
    QCOMPARE(form->settings_animation_speed->value(), 92);
    QCOMPARE(form->label_animation_speed->text(), messages::AnimationSpeedCaption(92));
    QCOMPARE(form->settings_table_width->value(), 7);
}

void AccessibilityTest::spaceOnAFocusedButtonClicksIt() {
    const auto form = MakeActiveForm();
    form->Button1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form->Button1);

    const auto seen = CloseNextBox(CloseBy::kOkButton);
    PressOnFocus(Qt::Key_Space);
    QCOMPARE(seen->text, messages::SourceEmpty().replace(u'\r', u'\n'));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}
