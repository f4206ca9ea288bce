// The board's zoom and full screen, as a class on a projector sees them.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;

namespace {
QSize CellSize(const BoardGrid& board) {
    return board.CellRect(0, 0).size();
}

// One notch of the mouse wheel over the board with Ctrl held.
void CtrlWheel(BoardGrid& board, int notches) {
    QWidget* const viewport = board.viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// The whole board is in view: its last cell lies inside the viewport and
// nothing is left to scroll to.
bool WholeBoardShows(const BoardGrid& board) {
    const int columns = board.GetBoard()->ColumnCount();
    const int rows = board.GetBoard()->RowCount();
    const QRect last = board.CellRect(columns - 1, rows - 1);
    return board.viewport()->rect().contains(last) && board.horizontalScrollBar()->maximum() == 0 &&
           board.verticalScrollBar()->maximum() == 0;
}

// Letters as tall as the screen shows them, in pixels.
int LetterPixels(const BoardGrid& board) {
    return QFontInfo(board.LetterFont()).pixelSize();
}
}  // namespace

void BoardViewTest::zoomKeysAndTheWheelScaleTheCells() {
    const auto form = MakeActiveForm();
    BoardGrid& board = *FindNamedControls(*form).table_block;
    QCOMPARE(CellSize(board), QSize(35, 24));
    QCOMPARE(LetterPixels(board), 13);
    // 110 %: 38.5 × 26.4 rounded down; 125 %: 43.75 × 30.
    PressKey(*form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(CellSize(board), QSize(38, 26));
    PressKey(*form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(CellSize(board), QSize(43, 30));
    QCOMPARE(LetterPixels(board), 16);  // 16.25
    PressKey(*form, Qt::Key_Minus, Qt::ControlModifier);
    PressKey(*form, Qt::Key_Minus, Qt::ControlModifier);
    PressKey(*form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(CellSize(board), QSize(31, 21));  // 90 %: 31.5 × 21.6
    PressKey(*form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(CellSize(board), QSize(35, 24));
    QCOMPARE(LetterPixels(board), 13);

    CtrlWheel(board, 2);
    QCOMPARE(CellSize(board), QSize(43, 30));
    CtrlWheel(board, -1);
    QCOMPARE(CellSize(board), QSize(38, 26));
    // Cells follow from the first: the second column starts a cell and a line on.
    QCOMPARE(board.CellRect(1, 1).topLeft() - board.CellRect(0, 0).topLeft(), QPoint(39, 27));
}

void BoardViewTest::everyZoomStepScalesCellsAndLettersAlike() {
    const auto form = MakeActiveForm();
    BoardGrid& board = *FindNamedControls(*form).table_block;
    // Worked by hand from the design's 35 × 24 cell and 13-pixel letters: the
    // cell rounded down, the letters to the nearest pixel, at 90 %, 80 %, 75 %,
    // 67 %, 50 %, 33 %, 25 % and then 110 % to 600 %.
    struct Step {
        QSize cell;
        int letters;
    };
    const Step down[] = {{{31, 21}, 12}, {{28, 19}, 10}, {{26, 18}, 10}, {{23, 16}, 9},
                         {{17, 12}, 7},  {{11, 7}, 4},   {{8, 6}, 3}};
    const Step up[] = {{{38, 26}, 14},   {{43, 30}, 16},  {{52, 36}, 20},  {{61, 42}, 23},
                       {{70, 48}, 26},   {{87, 60}, 33},  {{105, 72}, 39}, {{140, 96}, 52},
                       {{175, 120}, 65}, {{210, 144}, 78}};
    const auto shows = [&board](const Step& step) {
        qInfo("zoom step: cell %d × %d px, letters %d px", board.CellRect(0, 0).width(),
              board.CellRect(0, 0).height(), LetterPixels(board));
        return CellSize(board) == step.cell && LetterPixels(board) == step.letters;
    };
    for (const Step& step : down) {
        PressKey(*form, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(shows(step));
    }
    // The smallest step is the last one out, the largest the last one in.
    PressKey(*form, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(shows(down[std::size(down) - 1]));
    PressKey(*form, Qt::Key_0, Qt::ControlModifier);
    for (const Step& step : up) {
        PressKey(*form, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(shows(step));
    }
    PressKey(*form, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(shows(up[std::size(up) - 1]));
}

void BoardViewTest::fittingShowsTheWholeBoard() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    BoardGrid& board = *c.table_block;
    c.settings_table_width->setValue(15);
    QVERIFY(!WholeBoardShows(board));
    PressKey(*form, Qt::Key_9, Qt::ControlModifier);
    QVERIFY(WholeBoardShows(board));
    // A smaller board then grows to fill the same space, and a run's board of
    // 2N × 2N shrinks to it.
    const QSize at_fifteen = CellSize(board);
    c.settings_table_width->setValue(4);
    QVERIFY(WholeBoardShows(board));
    QVERIFY(CellSize(board).height() > 2 * at_fifteen.height());
    c.settings_animation_speed->setValue(100);
    c.edit_source_text->SetText(QStringLiteral("fit"));
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(board.GetBoard()->ColumnCount(), 8);
    QVERIFY(WholeBoardShows(board));
    // A zoom of the user's own ends fitting.
    PressKey(*form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(CellSize(board), QSize(35, 24));
}

void BoardViewTest::fullScreenShowsTheWholeBoardAtEverySize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("least_letters");
    QTest::newRow("N = 2") << 2 << 40;
    QTest::newRow("N = 8") << 8 << 20;
    QTest::newRow("N = 15") << 15 << 12;
}

void BoardViewTest::fullScreenShowsTheWholeBoardAtEverySize() {
    QFETCH(int, size);
    QFETCH(int, least_letters);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    BoardGrid& board = *c.table_block;
    c.settings_table_width->setValue(size);
    c.settings_animation_speed->setValue(100);
    c.edit_source_text->SetText(QStringLiteral("a class watches"));
    PressKey(*form, Qt::Key_F11);
    QTRY_COMPARE(form->frameGeometry().size(), QSize(1024, 768));
    QVERIFY(form->isFullScreen());
    // Encrypted from full screen: the run's 2N × 2N board, its cryptogram written.
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(board.GetBoard()->ColumnCount(), 2 * size);
    QVERIFY(!c.edit_kriptogramma_text->toPlainText().isEmpty());
    QVERIFY(WholeBoardShows(board));
    qInfo("full screen 1024 × 768, N = %d: cell %d × %d px, letters %d px", size,
          CellSize(board).width(), CellSize(board).height(), LetterPixels(board));
    QVERIFY2(LetterPixels(board) >= least_letters,
             qPrintable(QString::number(LetterPixels(board))));
    // The largest number a run writes fits its cell.
    const QString largest = QString::number(4 * size * size);
    QVERIFY(QFontMetrics(board.LetterFont()).horizontalAdvance(largest) <=
            board.CellRect(0, 0).width());
    // The run's commands stay at hand; the fields give the board their room.
    QVERIFY(c.Button1->isVisible());
    QVERIFY(c.Button2->isVisible());
    QVERIFY(c.settings_animation_speed->isVisible());
    QVERIFY(!c.edit_source_text->isVisible());
    QVERIFY(!c.edit_kriptogramma_text->isVisible());
    QVERIFY(!board.geometry().intersects(c.Button1->geometry()));
}

void BoardViewTest::leavingFullScreenBringsTheDesignBack() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    BoardGrid& board = *c.table_block;
    PressKey(*form, Qt::Key_Plus, Qt::ControlModifier);
    const QRect design_place = board.geometry();
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        PressKey(*form, Qt::Key_F11);
        QTRY_VERIFY(form->isFullScreen());
        QVERIFY(form->Menus().full_screen->isChecked());
        PressKey(*form, leave);
        QTRY_VERIFY(!form->isFullScreen());
        QCOMPARE(board.geometry(), design_place);
        QCOMPARE(CellSize(board), QSize(38, 26));  // the zoom the user had chosen
        QVERIFY(c.edit_source_text->isVisible());
        QVERIFY(c.Image_program_version->isVisible());
        QVERIFY(!form->Menus().full_screen->isChecked());
    }
    // Esc outside full screen leaves the window as it is.
    PressKey(*form, Qt::Key_Escape);
    QVERIFY(!form->isFullScreen());
    QCOMPARE(board.geometry(), design_place);
}
