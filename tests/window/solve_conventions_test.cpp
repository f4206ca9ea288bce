// What the solve dialog is told before it searches, and a cryptogram of a
// grille the window cannot run.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/window/named_controls.h"
#include "tests/window/solve_test.h"
#include "tests/window/solve_test_support.h"
#include "window/solve/solve_command.h"

namespace zilmarin::testing {

namespace {
constexpr int kSolveTimeoutMs = 240000;
}  // namespace

void SolveTest::knownWordThatNoStencilCanReadIsSaidInTheDialog() {
    const auto form = MakeForm();
    // 36 letters with one "щ" and one "е" in all; the second word has two of each.
    FillBefore(*form, u"жщаъпыюрвёэцйфгчшкулмхзбдтьоиснея_ъп");
    const Fields before = Snapshot(*form);
    Activate(*form);
    PressCrackShortcut(*form);
    StartTheSearch(QStringLiteral(u"роща, ощущение"));

    QDialog* const dialog = OpenSolveDialog();
    QVERIFY(dialog != nullptr);
    const auto* const problem = dialog->findChild<QLabel*>(QStringLiteral("solve_problem"));
    QTRY_VERIFY(problem->isVisible());
    QCOMPARE(problem->text(),
             QStringLiteral(u"«ощущение»: ни один трафарет не прочтёт это слово — в "
                            u"криптограмме нет всех его знаков."));
    // Still asking: nothing searched, nothing changed, and Esc leaves it all so.
    QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("solve_known_words"))->isVisible());
    QVERIFY(!dialog->findChild<QPlainTextEdit*>(QStringLiteral("solve_best_text"))->isVisible());
    Activate(*dialog);
    PressKey(*dialog, Qt::Key_Escape);
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(!SolveUnderWay(*form));
    QVERIFY(Snapshot(*form) == before);
    VerifyUnlocked(*form);
}

void SolveTest::otherConventionGoesIntoTheFieldsWithItsRule() {
    const auto form = MakeForm();
    // Three blocks of a 5 × 5 grille turned counter-clockwise, the block's last
    // character in the centre; holes at row,column (1,1) (2,1) (2,5) (3,4) (4,2) (5,3).
    FillBefore(*form,
               u"С_та_тсдоааямролымм__сйон_дииккте,ро_еарию_е_вн_нн_л__жпи,вол_ом_нн_кётоидм");

    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(dialog != nullptr);
    const QString text = QStringLiteral(
        u"Старый_дом_стоял_на_самом_краю_деревни,_и_никто_не_помнил,_кто_в_нём_жил_до");
    QCOMPARE(TextShown(*dialog), text);
    const QString verdict = VerdictShown(*dialog);
    QVERIFY2(verdict.contains(u"Решётка: сторона 5, поворот против часовой стрелки, в центре "
                              u"последний знак блока."),
             qPrintable(verdict));
    // The board takes the rule: the key goes into the fields with it.
    QPushButton* const insert = SolveButton(*dialog, "solve_insert");
    QVERIFY(insert->isEnabled());
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(form->edit_key_text->Text(), QStringLiteral("1000010001000100100000100"));
    QCOMPARE(form->edit_source_text->Text(), text);
    QCOMPARE(form->settings_table_width->value(), 2);
    QCOMPARE(form->Rule(), (GrilleRule{TurnDirection::kCounterClockwise, false, true,
                                       CentreCell::kLastCharacter}));
    QCOMPARE(form->TableModel().RowCount(), 5);
    QVERIFY(form->windowTitle().contains(u"Решётка: сторона 5, поворот против часовой стрелки"));
}

// Three blocks of the window's own grille: the fields take one, so the key is
// drawn in the dialog and nothing goes into the fields.
void SolveTest::severalBlocksOfTheWindowsGrilleStayOutOfTheFields() {
    const auto form = MakeForm();
    FillBefore(
        *form,
        u"е_нСтранее_рпаов_ыснаий,м__ндимол,ми__окмн__скиттроакюо_дтяо__вл_ы._ннёние,м__агВ_"
        u"еос_жц_вилленотойе_л_вдиом___вво_кяроугбйлосан0_пдут_0япкпэовАзедлнелё9уин_тег21ош_"
        u"шпвт9иуц69щыенчге_ра3д5бмщо");
    const Fields before = Snapshot(*form);
    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kSolveTimeoutMs);
    QVERIFY(dialog != nullptr);
    QVERIFY(TextShown(*dialog).startsWith(u"Старый_дом_стоял_на_самом_краю_деревни"));
    const auto* const note = dialog->findChild<QLabel*>(QStringLiteral("solve_board_note"));
    QVERIFY(note->isVisible());
    QVERIFY(note->text().startsWith(u"Решётку окна — чётной стороны 2N"));
    const auto* const key = dialog->findChild<QPlainTextEdit*>(QStringLiteral("solve_key_drawing"));
    QCOMPARE(key->toPlainText().left(9), QStringLiteral("...##.#.\n"));
    QVERIFY(!SolveButton(*dialog, "solve_insert")->isEnabled());
    QVERIFY(Snapshot(*form) == before);
}

}  // namespace zilmarin::testing
