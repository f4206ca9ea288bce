// A cryptogram with a letter left out, broken in the window: the verdict names
// the place and is announced, «Вставить в поля» puts in the repaired cryptogram
// with the cell of the lost letter marked on the board, and «Вернуть прежние
// поля» takes it all back.
#include <QAccessible>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <vector>

#include "tests/window/named_controls.h"
#include "tests/window/solve_test.h"
#include "tests/window/solve_test_support.h"
#include "window/text/text_convert.h"

namespace zilmarin::testing {

namespace {

constexpr int kMistakeTimeoutMs = 240000;

// What a screen reader is told the verdict says when its name changes (the
// change itself reaches only a real accessibility bus, which offscreen lacks).
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// Pixels of the board's picture in a cell drawn in this colour.
int PixelsOf(const QImage& screen, const QRect& cell, const QColor& colour) {
    return cell.width() * cell.height() - PixelsUnlike(screen, cell, colour.rgb());
}

}  // namespace

// A block of N = 3 worked on paper (the command line's test of the same): the
// message МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА through the key below, its 11th
// character (the «В» at row 2, column 5 of the board) left out in copying.
void SolveTest::letterLeftOutIsNamedMarkedAndRepairedInTheFields() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    FillBefore(*form, u"РАМЫ_ОИГ_МО_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ");
    const Fields before = Snapshot(*form);

    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kMistakeTimeoutMs);
    QVERIFY(dialog != nullptr);
    const QString named = QStringLiteral(
        u"В криптограмме пропущен знак после её 10-го знака; в тексте на его месте «?».");
    QVERIFY2(VerdictShown(*dialog).contains(named), qPrintable(VerdictShown(*dialog)));
    const QString spoken = SpokenName(dialog->findChild<QWidget*>(QStringLiteral("solve_verdict")));
    QVERIFY2(spoken.contains(named), qPrintable(spoken));
    QVERIFY(Snapshot(*form) == before);

    QTest::mouseClick(SolveButton(*dialog, "solve_insert"), Qt::LeftButton);
    QCOMPARE(c.edit_key_text->Text(), QStringLiteral("001100001010010000000100000000010011"));
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral(u"МЫ_?СТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА"));
    // Row by row: РАМЫ_О ИГ_М?О _СУМСЯ ОС_Т_З АСТТВА ТРАРЕТ, the «?» where
    // the key's fourth hole writes the message's fourth letter.
    QCOMPARE(c.edit_kriptogramma_text->Text(),
             QStringLiteral(u"РАМЫ_ОИГ_М?О_СУМСЯОС_Т_ЗАСТТВАТРАРЕТ"));
    QCOMPARE(c.settings_table_width->value(), 3);
    QCOMPARE(c.table_block->MarkedCells(), (std::vector<CellPosition>{{4, 1}}));
    const QImage screen = BoardOnScreen(*c.table_block);
    const QColor mark = c.table_block->palette().color(QPalette::Link);
    QVERIFY(PixelsOf(screen, c.table_block->CellRect(4, 1), mark) > 0);
    QCOMPARE(PixelsOf(screen, c.table_block->CellRect(3, 1), mark), 0);

    QTest::mouseClick(SolveButton(*dialog, "solve_restore"), Qt::LeftButton);
    QVERIFY(Snapshot(*form) == before);
    QVERIFY(c.table_block->MarkedCells().empty());
    QTest::mouseClick(SolveButton(*dialog, "solve_close"), Qt::LeftButton);
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
}

}  // namespace zilmarin::testing
