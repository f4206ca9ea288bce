// The solve's verdict: what the dialog shows at the end, and how its result
// goes into the fields and comes back, driven by mouse and keys.
// shortcut, typing and pasting into the fields, the dialog's buttons, Enter and Esc.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/window/named_controls.h"
#include "tests/window/solve_test.h"
#include "tests/window/solve_test_support.h"
#include "window/solve/solve_command.h"
#include "window/solve/solve_dialog.h"
#include "window/text/text_convert.h"

namespace zilmarin::testing {

namespace {
// Long enough for any of these small solves on a loaded machine.
constexpr int kSolveTimeoutMs = 240000;
}  // namespace

void SolveTest::convincingVerdictGoesIntoTheFieldsWhenAskedAndComesBack_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("by_enter");
    QTest::addColumn<QString>("key_caption");
    QTest::addColumn<QString>("source_caption");
    QTest::newRow("N = 2, Enter") << 2 << QStringLiteral(u"ПРИВЕТ,_КАК_ДЕЛА") << true
                                  << QStringLiteral(u"Ключ криптограммы (16)")
                                  << QStringLiteral(u"Исходный текст (16 из 16)");
    QTest::newRow("N = 3, click") << 3 << QStringLiteral(u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА")
                                  << false << QStringLiteral(u"Ключ криптограммы (36)")
                                  << QStringLiteral(u"Исходный текст (36 из 36)");
}

void SolveTest::convincingVerdictGoesIntoTheFieldsWhenAskedAndComesBack() {
    QFETCH(int, size);
    QFETCH(QString, text);
    QFETCH(bool, by_enter);
    QFETCH(QString, key_caption);
    QFETCH(QString, source_caption);
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    const Puzzle puzzle = MakePuzzle(size, ToU16(text), /*seed=*/size);
    FillBefore(*form, puzzle.cryptogram);
    const Fields before = Snapshot(*form);

    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(!SolveUnderWay(*form));
    // The verdict waits for the user; the window is free and nothing has changed.
    QVERIFY(dialog != nullptr);
    QCOMPARE(TextShown(*dialog), text);
    const QString verdict = VerdictShown(*dialog);
    QVERIFY2(verdict.contains(u": текст, вероятно, прочитан верно."), qPrintable(verdict));
    QVERIFY2(verdict.contains(u"Сообщение — весь текст"), qPrintable(verdict));
    QVERIFY2(verdict.contains(u" с: перебраны все трафареты."), qPrintable(verdict));
    QVERIFY(Snapshot(*form) == before);
    VerifyUnlocked(*form);
    QPushButton* const insert = SolveButton(*dialog, "solve_insert");
    QPushButton* const restore = SolveButton(*dialog, "solve_restore");
    QVERIFY(insert->isDefault());
    QVERIFY(!restore->isEnabled());

    // Taken: the key and the text in their fields, as a decryption leaves them.
    if (by_enter) {
        Activate(*dialog);
        PressKey(*dialog, Qt::Key_Return);
    } else {
        QTest::mouseClick(insert, Qt::LeftButton);
    }
    QCOMPARE(c.edit_key_text->Text(), ToQString(puzzle.key));
    QCOMPARE(c.edit_source_text->Text(), text);
    QCOMPARE(c.edit_kriptogramma_text->Text(), ToQString(puzzle.cryptogram));
    QCOMPARE(c.Label_key_text->text(), key_caption);
    QCOMPARE(c.label_source_text->text(), source_caption);
    QCOMPARE(c.settings_table_width->value(), size);
    QCOMPARE(ReadKey(form->TableModel()), puzzle.key);
    QVERIFY(!insert->isEnabled());

    // Put back: every field, counter and cell as it was.
    QTest::mouseClick(restore, Qt::LeftButton);
    QVERIFY(Snapshot(*form) == before);
    QVERIFY(insert->isEnabled());
    QVERIFY(!restore->isEnabled());

    // Taken again, and kept when the dialog closes.
    QTest::mouseClick(insert, Qt::LeftButton);
    QTest::mouseClick(SolveButton(*dialog, "solve_close"), Qt::LeftButton);
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QCOMPARE(c.edit_key_text->Text(), ToQString(puzzle.key));
    QCOMPARE(c.edit_source_text->Text(), text);
    VerifyUnlocked(*form);

    // The key found decrypts the cryptogram to the same text on the board.
    c.settings_animation_speed->setValue(100);
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), text);
}

void SolveTest::doubtfulVerdictChangesNothingUntilTheUserClicks() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    // 36 letters in no language: every stencil of N = 3 is tried, and none reads.
    FillBefore(*form, u"жщаъпыюрвёэцйфгчшкулмхзбдтьоиснея_ъщ");
    const Fields before = Snapshot(*form);

    QDialog* dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(dialog != nullptr);
    const QString verdict = VerdictShown(*dialog);
    QVERIFY2(verdict.startsWith(u"Уверенность низкая (0"), qPrintable(verdict));
    QVERIFY2(verdict.contains(u"текст, возможно, прочитан неверно."), qPrintable(verdict));
    QVERIFY(Snapshot(*form) == before);
    // Enter does not take it: it closes the dialog, and the fields stay.
    QPushButton* const insert = SolveButton(*dialog, "solve_insert");
    QVERIFY(!insert->isDefault());
    QVERIFY(SolveButton(*dialog, "solve_close")->isDefault());
    Activate(*dialog);
    PressKey(*dialog, Qt::Key_Return);
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);

    // Only a click on its button puts it in, and the fields can still come back.
    dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(dialog != nullptr);
    const QString found = TextShown(*dialog);
    QCOMPARE(found.size(), 36);
    QTest::mouseClick(SolveButton(*dialog, "solve_insert"), Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), found);
    QCOMPARE(c.edit_key_text->Text().size(), 36);
    QTest::mouseClick(SolveButton(*dialog, "solve_restore"), Qt::LeftButton);
    QVERIFY(Snapshot(*form) == before);
    Activate(*dialog);
    PressKey(*dialog, Qt::Key_Escape);
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);
}

void SolveTest::shortMessageShowsItsFillApart() {
    const auto form = MakeForm();
    // 44 code units, filled up to a block of 64 with this program's fill.
    const std::u16string message = u"Жду_тебя_у_входа_в_старый_парк_ровно_в_пять.";
    const auto random = MakeRandomSource(40);
    const Puzzle puzzle = MakePuzzle(4, PrepareText(message, 4, *random), /*seed=*/4);
    FillBefore(*form, puzzle.cryptogram);

    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(dialog != nullptr);
    QCOMPARE(TextShown(*dialog), ToQString(puzzle.text));
    const QString verdict = VerdictShown(*dialog);
    QVERIFY2(verdict.contains(u"Сообщение — первые 44 из 64 знаков, дальше дополнение: случайные "
                              u"буквы и цифры, как дополняет эта программа."),
             qPrintable(verdict));
    // The message in one colour, the fill in another.
    const QColor message_colour = TextColourAt(*dialog, 43);
    QCOMPARE(TextColourAt(*dialog, 0), message_colour);
    QVERIFY(TextColourAt(*dialog, 44) != message_colour);
    QCOMPARE(TextColourAt(*dialog, 63), TextColourAt(*dialog, 44));
}

void SolveTest::closingTheWindowClosesTheVerdictAndKeepsTheFields() {
    auto form = MakeForm();
    const Puzzle puzzle = MakePuzzle(2, u"ПРИВЕТ,_КАК_ДЕЛА", /*seed=*/2);
    FillBefore(*form, puzzle.cryptogram);
    const Fields before = Snapshot(*form);
    QVERIFY(CrackWithTheMenuAndWait(*form, kSolveTimeoutMs) != nullptr);

    form->close();
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);
}

}  // namespace zilmarin::testing
