// The grille's rule beside the size: chosen in its dialog with the mouse, played
// by the buttons' runs on the board, refused in its own words, and kept in the
// key file. The grilles are those worked by hand in
// tests/grille/convention_test.cpp.
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/file_test_support.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"
#include "window/rule/rule_dialog.h"

using namespace zilmarin;
using zilmarin::testing::CaptureNextBox;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::ReadBytes;
using zilmarin::testing::RunFileCommand;
using zilmarin::testing::WhenModal;
using zilmarin::testing::WriteBytes;

namespace {

// Opens the rule's dialog from its shortcut and clicks the named choices, then OK.
void ChooseRule(TForm1& form, const QStringList& choices) {
    // The handler has to be in place before the shortcut is pressed, because the key press brings
    // the dialog up and the clicks happen while it is open. The choices are captured by value, so
    // the handler owns its own list.
    WhenModal<GrilleRuleDialog>([choices](GrilleRuleDialog* dialog) {
        for (const QString& name : choices) {
            auto* option = dialog->findChild<QRadioButton*>(name);
            // A failed check returns from this handler only, not from the test that called
            // ChooseRule.
            QVERIFY(option != nullptr);
            // A radio button reacts on its indicator and label, not over its full width, so the
            // click goes near the left edge at mid-height; the middle of a stretched button could
            // miss.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("rule_ok")),
                          Qt::LeftButton);
    });
    // A window's shortcuts fire only while it is active, so the form is activated again before
    // each use.
    zilmarin::testing::Activate(form);
    PressKey(form, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

// Each row gives the buttons to click, the key as cells row by row with 1 for a hole, the
// cryptogram, and then the expected text, side and title.
void RuleTest::decryptionPlaysTheChosenRule_data() {
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("cryptogram");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("title");
    // The holes are at row 0 column 0, row 1 column 3, and row 2 columns 1 and 3, and read A, B,
    // C, D. A counter-clockwise turn moves them to row 0 columns 1 and 2, row 2 column 2 and row 3
    // column 0, which read E, F, G, H.
    QTest::newRow("counter-clockwise")
        << QStringList{QStringLiteral("rule_counter_clockwise")}
        << QStringLiteral("1000000101010000") << QStringLiteral("AEFMINJBKCGDHOPL")
        << QStringLiteral("ABCDEFGHIJKLMNOP") << 4
        << QStringLiteral(u"Решётка: сторона 4, поворот против часовой стрелки.");
    // The reversal runs over the whole message, not within each block: the first block's holes
    // read T, S, R, Q, the last four letters of the text, and the second block's read D, C, B, A.
    QTest::newRow("two blocks written backwards")
        << QStringList{QStringLiteral("rule_backwards")} << QStringLiteral("1000000101010000")
        << QStringLiteral("THGPLOKSJRFQENMIDdclhkgCfBbAajie")
        << QStringLiteral("abcdefghijklABCDEFGHIJKLMNOPQRST") << 4
        << QStringLiteral(
               u"Решётка: сторона 4, поворот по часовой стрелке, сообщение вписано "
               u"задом наперёд.");
    // Six holes in four positions cover 24 cells, so the cryptogram has 24 letters for a key of
    // 25. The centre is skipped when letters are laid on the board: the hole at cell 13, counting
    // from 0, takes letter 12, which is D.
    QTest::newRow("5 × 5, centre empty")
        << QStringList{QStringLiteral("rule_odd")} << QStringLiteral("0010110000000101001000000")
        << QStringLiteral("SGAHBCMTUNVODIEJKFPQWRXL") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX")
        << 5 << QStringLiteral(u"Решётка: сторона 5, поворот по часовой стрелке, центр пуст.");
    // The same key now takes 25 letters. Letter 12 of the cryptogram, Y, lies in the centre and
    // comes out at the end of the text.
    QTest::newRow("5 × 5, the last letter in the centre")
        << QStringList{QStringLiteral("rule_odd"), QStringLiteral("rule_centre_letter")}
        << QStringLiteral("0010110000000101001000000")
        << QStringLiteral("SGAHBCMTUNVOYDIEJKFPQWRXL")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << 5
        << QStringLiteral(
               u"Решётка: сторона 5, поворот по часовой стрелке, в центре последний "
               u"знак блока.");
}

void RuleTest::decryptionPlaysTheChosenRule() {
    QFETCH(QStringList, choices);
    QFETCH(QString, key);
    QFETCH(QString, cryptogram);
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(QString, title);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    ChooseRule(*form, choices);
    c.edit_key_text->SetText(key);
    c.edit_kriptogramma_text->SetText(cryptogram);
    // The results are compared straight after the click, so this relies on the click returning
    // only when the run is over.
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), text);
    QCOMPARE(form->TableModel().RowCount(), side);
    QCOMPARE(form->TableModel().ColumnCount(), side);
    // The size setting keeps its value even for a key of side 5: decryption takes the side from
    // the key.
    QCOMPARE(c.settings_table_width->value(), 2);
    // The status line and the title name the rule at the key's size.
    const auto* const summary = form->findChild<QLabel*>(QStringLiteral("rule_summary"));
    QCOMPARE(summary->text(), title);
    QVERIFY(summary->isVisible());
    QVERIFY2(form->windowTitle().endsWith(title), qPrintable(form->windowTitle()));
}

// Encrypted under a rule and decrypted back on the board: the text returns, the
// board has the rule's side; back to the window's rule, the title says nothing.
void RuleTest::encryptionUnderARuleDecryptsBack() {
    const auto form = MakeActiveForm(5);
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    // Size 3 means side 6 under an even rule and 2 × 3 + 1 = 7 under an odd one.
    c.settings_table_width->setValue(3);
    ChooseRule(*form, {QStringLiteral("rule_counter_clockwise"), QStringLiteral("rule_backwards"),
                       QStringLiteral("rule_odd"), QStringLiteral("rule_centre_letter")});
    c.edit_source_text->SetText(QStringLiteral(u"Встреча у мельницы"));
    // The field takes one block of the rule: 7 × 7 with the centre.
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (18 из 49)"));
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    // One key character per cell gives 49. The cryptogram is as long only because the centre holds
    // a letter; with an empty centre it would be 48.
    QCOMPARE(c.edit_key_text->Text().size(), 49);
    QCOMPARE(c.edit_kriptogramma_text->Text().size(), 49);
    QCOMPARE(form->TableModel().RowCount(), 7);
    // Decryption works on the key and cryptogram the encryption has just left in the fields, and
    // replaces the source text.
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    // Read back, the fill comes first: 49 − 18 characters of it.
    QCOMPARE(c.edit_source_text->Text().mid(31), QStringLiteral(u"Встреча_у_мельницы"));

    // The centre choice needs no undoing, since an even side has no centre cell. The block falls
    // back to 6 × 6 = 36.
    ChooseRule(*form, {QStringLiteral("rule_clockwise"), QStringLiteral("rule_forwards"),
                       QStringLiteral("rule_even")});
    QVERIFY(!form->windowTitle().contains(u"Решётка"));
    QVERIFY(!form->findChild<QLabel*>(QStringLiteral("rule_summary"))->isVisible());
    // The decrypted text stays whole, longer than the window's block.
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (49 из 36)"));
}

void RuleTest::aRuleRefusesInItsOwnWords() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    ChooseRule(*form, {QStringLiteral("rule_odd")});
    // 17 is not a square, so no side fits this key. The cryptogram's length is wrong too, but the
    // key is reported first.
    c.edit_key_text->SetText(QStringLiteral("10000000000000001"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    // The capture must be set before the click that raises the box. It serves one box, so it is
    // renewed before each later click.
    auto seen = CaptureNextBox();
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! Ключ криптограммы неверной длины (17).\nКлюч — "
                                        u"клетки доски строка за строкой: сторона от 4 до 30 в "
                                        u"квадрате (16, 25, 36, …, 900)"));
    // Now the key is valid at side 5. With the centre empty a block holds 25 − 1 = 24 letters, and
    // 17 is not a multiple of that.
    c.edit_key_text->SetText(QStringLiteral("0010110000000101001000000"));
    seen = CaptureNextBox();
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(seen->text,
             QStringLiteral(u"Ошибка! Криптограмма неверной длины (17).\nПри ключе стороны 5 это "
                            u"целые блоки по 24 знаков"));
    // 2 × 15 + 1 = 31 is over the odd limit of 29, while the even side 30 would be within range.
    c.settings_table_width->setValue(15);
    c.edit_source_text->SetText(QStringLiteral("text"));
    seen = CaptureNextBox();
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! Нечётная сторона 31 больше наибольшей (29).\n"
                                        u"Уменьшите размерность решётки или выберите чётную "
                                        u"сторону"));
    // A refused encryption leaves the earlier cryptogram in its field.
    QCOMPARE(c.edit_kriptogramma_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQ"));
}

// A 5 × 5 key drawn in a file of another tool opens under an odd rule; saved,
// the file says the rule, and opens under it again.
void RuleTest::theKeyFileKeepsTheRule() {
    QTemporaryDir folder;
    const QString drawn = folder.filePath(QStringLiteral("drawn.txt"));
    // A hash is a hole and a dot a closed cell; a blank line parts the drawing from the
    // cryptogram. The first two rows become 10000 and 10001 in the key.
    WriteBytes(drawn, "#....\n#...#\n...#.\n.#...\n..#..\n\nABCDEFGHIJKLMNOPQRSTUVWX\n");
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    // Only the direction is chosen, so the side is still even when the file is opened.
    ChooseRule(*form, {QStringLiteral("rule_counter_clockwise")});
    RunFileCommand(*form, Qt::Key_O, drawn, false);
    QCOMPARE(c.edit_key_text->Text(), QStringLiteral("1000010001000100100000100"));
    QCOMPARE(c.edit_kriptogramma_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
    // The drawing names no rule: the odd side follows from its 5 × 5 key, and 24 letters fit an
    // empty centre. The direction stays as the window had it.
    QCOMPARE(form->Rule(),
             (GrilleRule{TurnDirection::kCounterClockwise, false, true, CentreCell::kEmpty}));

    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    RunFileCommand(*form, Qt::Key_S, saved, false);
    // The drawing is not kept: the key is written as one line of digits, below the rule and above
    // the cryptogram.
    QCOMPARE(ReadBytes(saved), QByteArray("rule: ccw forwards centre-empty\n"
                                          "1000010001000100100000100\n"
                                          "ABCDEFGHIJKLMNOPQRSTUVWX\n"));
    // Direction and side are moved away from the saved rule first; otherwise the last comparison
    // would pass even if opening ignored the rule line.
    ChooseRule(*form, {QStringLiteral("rule_clockwise"), QStringLiteral("rule_even")});
    RunFileCommand(*form, Qt::Key_O, saved, false);
    QCOMPARE(form->Rule(),
             (GrilleRule{TurnDirection::kCounterClockwise, false, true, CentreCell::kEmpty}));
}
