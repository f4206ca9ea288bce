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
#include "window/form/text_convert.h"
#include "window/solve/solve_command.h"
#include "window/solve/solve_dialog.h"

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
    QVERIFY2(verdict.contains(u"текст, вероятно, прочитан неверно."), qPrintable(verdict));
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

void SolveTest::verdictInWords_data() {
    QTest::addColumn<double>("confidence");
    QTest::addColumn<int>("message_length");
    QTest::addColumn<int>("padding");  // -1: none
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("order_close");
    QTest::addColumn<QString>("missing_crib");
    QTest::addColumn<QString>("words");
    using analysis::PaddingKind;
    using analysis::StopReason;
    QTest::newRow("confirmed, own letters")
        << 0.9375 << 40 << int(PaddingKind::kOwnLetters) << int(StopReason::kConfirmed) << false
        << QString()
        << QStringLiteral(
               u"Уверенность 0,94: текст, вероятно, прочитан верно.\n"
               u"Сообщение — первые 40 из 64 знаков, дальше дополнение: буквы, взятые из самого "
               u"текста.\n"
               u"Поиск окончен за 2,5 с: перезапуски сошлись на одном трафарете (2 из 7).");
    QTest::newRow("time limit, null letter")
        << 0.2 << 60 << int(PaddingKind::kNullLetter) << int(StopReason::kTimeLimit) << false
        << QString()
        << QStringLiteral(
               u"Уверенность низкая (0,20): текст, вероятно, прочитан неверно. Вставляйте его в "
               u"поля, только если он читается.\n"
               u"Сообщение — первые 60 из 64 знаков, дальше дополнение: одна и та же буква «Х».\n"
               u"Внимание: поиск остановлен по времени (2,5 с). Ключ — лучший из найденных и "
               u"может быть неверным.");
    QTest::newRow("held, no fill shown, close order")
        << 0.5 << 64 << -1 << int(StopReason::kHeld) << true << QString()
        << QStringLiteral(
               u"Уверенность 0,50: текст, вероятно, прочитан верно.\n"
               u"Сообщение — весь текст: признаков дополнения не найдено.\n"
               u"Поиск окончен за 2,5 с: лучший трафарет больше не улучшался (перезапусков: 7).\n"
               u"Порядок четырёх частей текста выбран с малым перевесом: проверьте, не читается "
               u"ли текст лучше при другом повороте трафарета.");
    QTest::newRow("restart limit, too short, program fill")
        << 0.7 << 10 << int(PaddingKind::kProgramFill) << int(StopReason::kRestartLimit) << false
        << QString()
        << QStringLiteral(
               u"Уверенность 0,70: текст, вероятно, прочитан верно.\n"
               u"Сообщение — первые 10 из 64 знаков, дальше дополнение: случайные буквы и цифры, "
               u"как дополняет эта программа.\n"
               u"Сообщение слишком короткое, чтобы ответ был единственным (нужно знаков: 20): так "
               u"же могут читаться и другие трафареты.\n"
               u"Поиск окончен за 2,5 с: исчерпан предел перезапусков (7).");
    QTest::newRow("exhausted, whole message")
        << 1.0 << 64 << int(PaddingKind::kOwnLetters) << int(StopReason::kExhausted) << false
        << QString()
        << QStringLiteral(
               u"Уверенность 1,00: текст, вероятно, прочитан верно.\n"
               u"Сообщение — весь текст, дополнения нет.\n"
               u"Поиск окончен за 2,5 с: перебраны все трафареты.");
    QTest::newRow("a known word missing")
        << 0.0 << 64 << -1 << int(StopReason::kTimeLimit) << false << QStringLiteral(u"мельницы")
        << QStringLiteral(
               u"Уверенность низкая (0,00): текст, вероятно, прочитан неверно. Вставляйте его в "
               u"поля, только если он читается.\n"
               u"В тексте нет того, что известно о сообщении: «мельницы».\n"
               u"Сообщение — весь текст: признаков дополнения не найдено.\n"
               u"Внимание: поиск остановлен по времени (2,5 с). Ключ — лучший из найденных и "
               u"может быть неверным.");
}

void SolveTest::verdictInWords() {
    QFETCH(double, confidence);
    QFETCH(int, message_length);
    QFETCH(int, padding);
    QFETCH(int, stop);
    QFETCH(bool, order_close);
    QFETCH(QString, missing_crib);
    QFETCH(QString, words);
    SolveVerdict verdict;
    verdict.text = QString(60, u'а') + QString(4, u'Х');
    verdict.message_length = message_length;
    verdict.shortest_unique_message = 20;
    if (padding >= 0) {
        verdict.padding = static_cast<analysis::PaddingKind>(padding);
    }
    verdict.confidence = confidence;
    verdict.order_close = order_close;
    if (!missing_crib.isEmpty()) {
        verdict.missing_cribs = {missing_crib.toStdU16String()};
    }
    verdict.stop_reason = static_cast<analysis::StopReason>(stop);
    verdict.seconds = 2.46;
    verdict.restarts = 7;
    verdict.agreeing_restarts = 2;
    QCOMPARE(SolveDialog::VerdictWords(verdict, QLocale(QLocale::Russian)), words);
}

}  // namespace zilmarin::testing
