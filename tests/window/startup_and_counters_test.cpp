#include <QTest>

#include <QApplication>
#include <QClipboard>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::Type;
using zilmarin::testing::TypeOnKeyboard;

void StartupAndCountersTest::opensWithTheDefaults() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    QCOMPARE(form->windowTitle(), QStringLiteral(u"Зильмарин"));
    QCOMPARE(c.label_table_width->text(), QStringLiteral(u"Размерность малой решётки (5)"));
    QCOMPARE(c.label_animation_speed->text(), QStringLiteral(u"Скорость анимации (93)"));
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (0 из 100)"));
    QCOMPARE(c.Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (0)"));
    QCOMPARE(c.Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (0)"));
    QCOMPARE(c.settings_table_width->value(), 5);
    QCOMPARE(c.settings_animation_speed->value(), 93);
    QCOMPARE(form->TableModel().ColumnCount(), 5);
    QCOMPARE(form->TableModel().RowCount(), 5);
    QCOMPARE(c.edit_source_text->UserLimit(), 100);
    QCOMPARE(form->WorkBlock().ColumnCount(), 1);
    QCOMPARE(c.Button1->text(), QStringLiteral(u"Шифровать"));
    QCOMPARE(c.Button2->text(), QStringLiteral(u"Расшифровать"));
    // Where the controls sit and how they follow the window: LayoutTest.
}

void StartupAndCountersTest::sizeSliderResizesTheBoardAndLimitsTheSource() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_source_text->setFocus();
    Type(c.edit_source_text, QStringLiteral(u"двадцать знаков ровн"));
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (20 из 100)"));

    c.settings_table_width->setValue(2);
    QCOMPARE(c.label_table_width->text(), QStringLiteral(u"Размерность малой решётки (2)"));
    QCOMPARE(form->TableModel().ColumnCount(), 2);
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral(u"двадцать знаков "));
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (16 из 16)"));

    c.edit_source_text->SetText({});
    c.settings_table_width->setValue(15);
    QCOMPARE(form->TableModel().RowCount(), 15);
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (0 из 900)"));
}

void StartupAndCountersTest::sizeSliderClampsAndRunsItsHandlerOnlyOnChange() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.label_table_width->setText(QStringLiteral("untouched"));
    c.settings_table_width->setValue(5);  // already there: no handler
    QCOMPARE(c.label_table_width->text(), QStringLiteral("untouched"));
    c.settings_table_width->setValue(20);
    QCOMPARE(c.settings_table_width->value(), 15);
    c.settings_table_width->setValue(1);
    QCOMPARE(c.settings_table_width->value(), 2);
    QCOMPARE(c.label_table_width->text(), QStringLiteral(u"Размерность малой решётки (2)"));
}

void StartupAndCountersTest::typedLineBreakCountsTwiceAndProgramTextReadsBackExactly() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.edit_key_text->setFocus();
    Type(c.edit_key_text, QStringLiteral("1010\n0101"));
    QCOMPARE(c.edit_key_text->Text(), QStringLiteral("1010\r\n0101"));
    QCOMPARE(c.Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (10)"));

    // Whatever the program puts in a field comes back unchanged, lone CR and LF,
    // the opaque mark and a lone surrogate included.
    const QString odd = QStringLiteral(u"a\rb\nc\r\n███") + QChar(0xD800) + u'z';
    for (auto* memo : {c.edit_key_text, c.edit_kriptogramma_text}) {
        memo->SetText(odd);
        QCOMPARE(memo->Text(), odd);
    }
    c.edit_source_text->SetText(odd);
    QCOMPARE(c.edit_source_text->Text(), odd);
    QCOMPARE(c.Label_kriptogramma_text->text(),
             QStringLiteral(u"Криптограмма (%1)").arg(odd.size()));
}

void StartupAndCountersTest::typedLineBreaksAreCrLfWhateverTheKeys_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("key_text");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString cr = QStringLiteral("\r");
    const QString line_separator(QChar(0x2028));
    const QString paragraph_separator(QChar(0x2029));
    const QString key = QStringLiteral("edit_key_text");
    const QString cryptogram = QStringLiteral("edit_kriptogramma_text");
    const QString source = QStringLiteral("edit_source_text");
    const QString key_counter = QStringLiteral(u"Ключ криптограммы (6)");
    const QString cryptogram_counter = QStringLiteral(u"Криптограмма (6)");
    const QString broken = QStringLiteral("ab\r\ncd");

    QTest::newRow("key: Enter") << key << Qt::Key_Return << none << cr << broken << key_counter;
    QTest::newRow("key: Shift+Enter")
        << key << Qt::Key_Return << shift << cr << broken << key_counter;
    QTest::newRow("key: keypad Enter")
        << key << Qt::Key_Enter << keypad << cr << broken << key_counter;
    QTest::newRow("key: Shift+keypad Enter")
        << key << Qt::Key_Enter << (shift | keypad) << cr << broken << key_counter;
    QTest::newRow("key: a key typing U+2028")
        << key << Qt::Key_unknown << none << line_separator << broken << key_counter;
    QTest::newRow("key: a key typing U+2029")
        << key << Qt::Key_unknown << none << paragraph_separator << broken << key_counter;
    QTest::newRow("cryptogram: Enter")
        << cryptogram << Qt::Key_Return << none << cr << broken << cryptogram_counter;
    QTest::newRow("cryptogram: Shift+Enter")
        << cryptogram << Qt::Key_Return << shift << cr << broken << cryptogram_counter;
    QTest::newRow("cryptogram: Shift+keypad Enter")
        << cryptogram << Qt::Key_Enter << (shift | keypad) << cr << broken << cryptogram_counter;
    QTest::newRow("cryptogram: a key typing U+2028")
        << cryptogram << Qt::Key_unknown << none << line_separator << broken << cryptogram_counter;
    // A single line takes no break at all.
    QTest::newRow("source: Shift+Enter")
        << source << Qt::Key_Return << shift << cr << QStringLiteral("abcd")
        << QStringLiteral(u"Исходный текст (4 из 100)");
    QTest::newRow("source: a key typing U+2028")
        << source << Qt::Key_unknown << none << line_separator << QStringLiteral("abcd")
        << QStringLiteral(u"Исходный текст (4 из 100)");
}

void StartupAndCountersTest::typedLineBreaksAreCrLfWhateverTheKeys() {
    QFETCH(QString, field);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, key_text);
    QFETCH(QString, text);
    QFETCH(QString, counter);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    auto* const target = form->findChild<QWidget*>(field);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    TypeOnKeyboard(*form, QStringLiteral("ab"));
    PressKey(*form, key, modifiers, key_text);
    TypeOnKeyboard(*form, QStringLiteral("cd"));
    const QString stored = field == u"edit_key_text"            ? c.edit_key_text->Text()
                           : field == u"edit_kriptogramma_text" ? c.edit_kriptogramma_text->Text()
                                                                : c.edit_source_text->Text();
    QCOMPARE(stored, text);
    const QLabel* const label = field == u"edit_key_text"            ? c.Label_key_text
                                : field == u"edit_kriptogramma_text" ? c.Label_kriptogramma_text
                                                                     : c.label_source_text;
    QCOMPARE(label->text(), counter);
}

void StartupAndCountersTest::pastedSeparatorsStayAsTheyAre() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    const QString pasted = QStringLiteral(u"ab\u2028cd");
    QApplication::clipboard()->setText(pasted);
    c.edit_key_text->setFocus(Qt::MouseFocusReason);
    PressKey(*form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edit_key_text->Text(), pasted);
    QCOMPARE(c.Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (5)"));
    // A pasted line feed is a break like a typed one.
    QApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
    c.edit_kriptogramma_text->setFocus(Qt::MouseFocusReason);
    PressKey(*form, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edit_kriptogramma_text->Text(), QStringLiteral("ab\r\ncd"));
}

void StartupAndCountersTest::sourceLimitBindsOnlyTheUser() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setValue(2);
    const QString long_text(40, u'x');
    c.edit_source_text->SetText(long_text);  // as a decryption leaves it
    QCOMPARE(c.edit_source_text->Text(), long_text);
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (40 из 16)"));

    c.edit_source_text->setFocus();
    c.edit_source_text->end(false);
    QTest::keyClick(c.edit_source_text, Qt::Key_Backspace);
    QCOMPARE(c.edit_source_text->Text().size(), 39);
    Type(c.edit_source_text, QStringLiteral("y"));  // still over the limit: refused
    QCOMPARE(c.edit_source_text->Text().size(), 39);
    c.edit_source_text->selectAll();
    Type(c.edit_source_text, QStringLiteral(u"абвгдеёжзийклмнопрст"));
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral(u"абвгдеёжзийклмно"));
}

void StartupAndCountersTest::speedSliderChangesOnlyItsLabel() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setFocus();
    QTest::keyClick(c.settings_animation_speed, Qt::Key_Home);
    QCOMPARE(c.label_animation_speed->text(), QStringLiteral(u"Скорость анимации (1)"));
    QTest::keyClick(c.settings_animation_speed, Qt::Key_PageUp);
    QCOMPARE(c.settings_animation_speed->value(), 3);
    QTest::keyClick(c.settings_animation_speed, Qt::Key_End);
    QCOMPARE(c.label_animation_speed->text(), QStringLiteral(u"Скорость анимации (100)"));
    QCOMPARE(form->TableModel().ColumnCount(), 5);
}
