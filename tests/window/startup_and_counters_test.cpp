#include <QTest>

#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::MakeForm;
using zilmarin::testing::Type;

void StartupAndCountersTest::opensWithTheDefaults() {
    const auto form = MakeForm();
    QCOMPARE(form->windowTitle(), QStringLiteral(u"Зильмарин"));
    QCOMPARE(form->label_table_width->text(), QStringLiteral(u"Размерность малой решётки (5)"));
    QCOMPARE(form->label_animation_speed->text(), QStringLiteral(u"Скорость анимации (93)"));
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (0 из 100)"));
    QCOMPARE(form->Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (0)"));
    QCOMPARE(form->Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (0)"));
    QCOMPARE(form->settings_table_width->value(), 5);
    QCOMPARE(form->settings_animation_speed->value(), 93);
    QCOMPARE(form->TableModel().ColumnCount(), 5);
    QCOMPARE(form->TableModel().RowCount(), 5);
    QCOMPARE(form->edit_source_text->UserLimit(), 100);
    QCOMPARE(form->WorkBlock().ColumnCount(), 1);
    QCOMPARE(form->minimumSize(), TForm1::kDesignClientSize);
    QCOMPARE(form->Button1->text(), QStringLiteral(u"Шифровать"));
    QCOMPARE(form->Button2->text(), QStringLiteral(u"Расшифровать"));

    // Growing the window stretches the board and the cryptogram field; the key
    // field keeps its size and the buttons keep to their corners.
    const QRect board = form->table_block->geometry();
    const QRect key = form->edit_key_text->geometry();
    const QRect decrypt = form->Button2->geometry();
    form->resize(form->width() + 100, form->height() + 50);
    QCOMPARE(form->table_block->geometry().size(), board.size() + QSize(100, 50));
    QCOMPARE(form->edit_key_text->geometry(), key.translated(0, 50));
    QCOMPARE(form->Button2->geometry(), decrypt.translated(100, 50));
}

void StartupAndCountersTest::sizeSliderResizesTheBoardAndLimitsTheSource() {
    const auto form = MakeForm();
    form->edit_source_text->setFocus();
    Type(form->edit_source_text, QStringLiteral(u"двадцать знаков ровн"));
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (20 из 100)"));

    form->settings_table_width->setValue(2);
    QCOMPARE(form->label_table_width->text(), QStringLiteral(u"Размерность малой решётки (2)"));
    QCOMPARE(form->TableModel().ColumnCount(), 2);
    QCOMPARE(form->edit_source_text->Text(), QStringLiteral(u"двадцать знаков "));
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (16 из 16)"));

    form->edit_source_text->SetText({});
    form->settings_table_width->setValue(15);
    QCOMPARE(form->TableModel().RowCount(), 15);
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (0 из 900)"));
}

void StartupAndCountersTest::sizeSliderClampsAndRunsItsHandlerOnlyOnChange() {
    const auto form = MakeForm();
    form->label_table_width->setText(QStringLiteral("untouched"));
    form->settings_table_width->setValue(5);  // already there: no handler
    QCOMPARE(form->label_table_width->text(), QStringLiteral("untouched"));
    form->settings_table_width->setValue(20);
    QCOMPARE(form->settings_table_width->value(), 15);
    form->settings_table_width->setValue(1);
    QCOMPARE(form->settings_table_width->value(), 2);
    QCOMPARE(form->label_table_width->text(), QStringLiteral(u"Размерность малой решётки (2)"));
}

void StartupAndCountersTest::typedLineBreakCountsTwiceAndProgramTextReadsBackExactly() {
    const auto form = MakeForm();
    form->edit_key_text->setFocus();
    Type(form->edit_key_text, QStringLiteral("1010\n0101"));
    QCOMPARE(form->edit_key_text->Text(), QStringLiteral("1010\r\n0101"));
    QCOMPARE(form->Label_key_text->text(), QStringLiteral(u"Ключ криптограммы (10)"));

    // Whatever the program puts in a field comes back unchanged, lone CR and LF,
    // the opaque mark and a lone surrogate included.
    const QString odd = QStringLiteral(u"a\rb\nc\r\n███") + QChar(0xD800) + u'z';
    for (auto* memo : {form->edit_key_text, form->edit_kriptogramma_text}) {
        memo->SetText(odd);
        QCOMPARE(memo->Text(), odd);
    }
    form->edit_source_text->SetText(odd);
    QCOMPARE(form->edit_source_text->Text(), odd);
    QCOMPARE(form->Label_kriptogramma_text->text(),
             QStringLiteral(u"Криптограмма (%1)").arg(odd.size()));
}

void StartupAndCountersTest::sourceLimitBindsOnlyTheUser() {
    const auto form = MakeForm();
    form->settings_table_width->setValue(2);
    const QString long_text(40, u'x');
    form->edit_source_text->SetText(long_text);  // as a decryption leaves it
    QCOMPARE(form->edit_source_text->Text(), long_text);
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (40 из 16)"));

    form->edit_source_text->setFocus();
    form->edit_source_text->end(false);
    QTest::keyClick(form->edit_source_text, Qt::Key_Backspace);
    QCOMPARE(form->edit_source_text->Text().size(), 39);
    Type(form->edit_source_text, QStringLiteral("y"));  // still over the limit: refused
    QCOMPARE(form->edit_source_text->Text().size(), 39);
    form->edit_source_text->selectAll();
    Type(form->edit_source_text, QStringLiteral(u"абвгдеёжзийклмнопрст"));
    QCOMPARE(form->edit_source_text->Text(), QStringLiteral(u"абвгдеёжзийклмно"));
}

void StartupAndCountersTest::speedSliderChangesOnlyItsLabel() {
    const auto form = MakeForm();
    form->settings_animation_speed->setFocus();
    QTest::keyClick(form->settings_animation_speed, Qt::Key_Home);
    QCOMPARE(form->label_animation_speed->text(), QStringLiteral(u"Скорость анимации (1)"));
    QTest::keyClick(form->settings_animation_speed, Qt::Key_PageUp);
    QCOMPARE(form->settings_animation_speed->value(), 3);
    QTest::keyClick(form->settings_animation_speed, Qt::Key_End);
    QCOMPARE(form->label_animation_speed->text(), QStringLiteral(u"Скорость анимации (100)"));
    QCOMPARE(form->TableModel().ColumnCount(), 5);
}
