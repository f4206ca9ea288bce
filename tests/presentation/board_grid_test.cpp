#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "presentation/board_grid.h"
#include "presentation/board_zoom.h"
#include "tests/presentation/suites.h"

Q_DECLARE_METATYPE(zilmarin::GridSelection)
Q_DECLARE_METATYPE(zilmarin::CellMetrics)

namespace zilmarin {

// For QCOMPARE's message on failure.
char* toString(const GridSelection& selection) {
    return QTest::toString(QStringLiteral("(%1, %2)-(%3, %4)")
                               .arg(selection.left)
                               .arg(selection.top)
                               .arg(selection.right)
                               .arg(selection.bottom));
}

char* toString(const CellMetrics& cells) {
    return QTest::toString(QStringLiteral("%1 × %2, letters %3")
                               .arg(cells.width)
                               .arg(cells.height)
                               .arg(cells.letter_pixels));
}

namespace {

QPoint CentreOf(const BoardGrid& grid, int column, int row) {
    return grid.CellRect(column, row).center();
}

// Pixels in the area that are not the background colour.
int Ink(const QImage& image, const QRect& area, const QColor& background) {
    return area.width() * area.height() - CountColour(image, area, background);
}

// Pixels in the area brighter in red than half: the highlighted text colour is
// yellow, while the text colour, the highlight and the base mixed with black are not.
int YellowInk(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.red() > 128 && pixel.blue() < 128 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class BoardGridTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        board_ = Board{};
        grid_.emplace();
        DressForTest(*grid_);
        grid_->SetBoard(&board_);
    }
    void cleanup() { grid_.reset(); }

    void paintsTextsSelectionAndLines() {
        board_.SetColumnCount(4);
        board_.SetRowCount(3);
        board_.SetCell(1, 0, u"Ж");
        board_.SetCell(2, 0, u"Ж");
        board_.SetCell(0, 1, u"WWWWWWWWWW");
        grid_->SetSelection(2, 0, 2, 0);
        QVERIFY(Show(300, 200));
        grid_->PaintNow();
        const QImage image = OnScreen(*grid_);

        const QRect plain = grid_->CellRect(1, 0);
        QVERIFY(Ink(image, plain, kBase) > 0);
        QCOMPARE(YellowInk(image, plain), 0);
        QCOMPARE(CountColour(image, plain, kHighlight), 0);

        const QRect selected = grid_->CellRect(2, 0);
        QCOMPARE(CountColour(image, selected, kBase), 0);
        QVERIFY(CountColour(image, selected, kHighlight) >
                selected.width() * selected.height() / 2);
        QVERIFY(YellowInk(image, selected) > 0);

        const QRect empty = grid_->CellRect(3, 0);
        QCOMPARE(CountColour(image, empty, kBase), empty.width() * empty.height());

        // One-pixel lines right of and below each cell.
        QCOMPARE(image.pixelColor(plain.right() + 1, plain.center().y()), kLine);
        QCOMPARE(image.pixelColor(plain.center().x(), plain.bottom() + 1), kLine);
        QCOMPARE(image.pixelColor(plain.right() + 2, plain.center().y()), kHighlight);

        // Too long a text stays inside its own cell.
        QVERIFY(Ink(image, grid_->CellRect(0, 1), kBase) > 0);
        const QRect neighbour = grid_->CellRect(1, 1);
        QCOMPARE(CountColour(image, neighbour, kBase), neighbour.width() * neighbour.height());
    }

    void paintNowMovesSelectionAndShowsChanges() {
        board_.SetColumnCount(30);
        board_.SetRowCount(30);
        QVERIFY(Show(200, 150));
        grid_->horizontalScrollBar()->setValue(2 * 36);
        grid_->SetSelection(2, 0, 2, 0);
        grid_->PaintNow();
        QVERIFY(CountColour(OnScreen(*grid_), grid_->CellRect(2, 0), kHighlight) > 0);

        board_.SetCell(3, 1, u"Ж");
        grid_->SetSelection(4, 0, 4, 0);
        grid_->PaintNow();
        const QImage image = OnScreen(*grid_);
        QCOMPARE(CountColour(image, grid_->CellRect(2, 0), kHighlight), 0);
        QVERIFY(CountColour(image, grid_->CellRect(4, 0), kHighlight) > 0);
        QVERIFY(Ink(image, grid_->CellRect(3, 1), kBase) > 0);
    }

    void twoGridsOfOneBoardEachShowEveryChange() {
        // Two views side by side in one window, as a preview beside the board;
        // declared after the window, so that they go first.
        QWidget window;
        window.resize(520, 200);
        BoardGrid first(&window);
        BoardGrid second(&window);
        for (BoardGrid* grid : {&first, &second}) {
            DressForTest(*grid);
            grid->SetBoard(&board_);
        }
        first.setGeometry(0, 0, 250, 200);
        second.setGeometry(260, 0, 250, 200);
        board_.SetColumnCount(6);
        board_.SetRowCount(6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first.PaintNow();
        second.PaintNow();

        // A few cells, each view painting after the other has looked.
        board_.SetCell(1, 1, u"Ж");
        first.PaintNow();
        board_.SetCell(4, 2, u"Ж");
        second.PaintNow();
        first.PaintNow();
        for (BoardGrid* grid : {&first, &second}) {
            const QImage image = OnScreen(*grid);
            QVERIFY(Ink(image, grid->CellRect(1, 1), kBase) > 0);
            QVERIFY(Ink(image, grid->CellRect(4, 2), kBase) > 0);
        }

        // Many more changes than the board remembers while only one view paints,
        // then the other catches up.
        for (int round = 0; round < 60; ++round) {
            for (int row = 0; row < 6; ++row) {
                for (int column = 0; column < 6; ++column) {
                    board_.SetCell(column, row, round % 2 == 0 ? u"a" : u"");
                }
            }
            first.PaintNow();
        }
        board_.SetCell(5, 5, u"Ж");
        first.PaintNow();
        second.PaintNow();
        for (BoardGrid* grid : {&first, &second}) {
            const QImage image = OnScreen(*grid);
            const QRect emptied = grid->CellRect(1, 1);
            QCOMPARE(CountColour(image, emptied, kBase), emptied.width() * emptied.height());
            QVERIFY(Ink(image, grid->CellRect(5, 5), kBase) > 0);
        }
    }

    void selectingNeverScrolls() {
        board_.SetColumnCount(30);
        board_.SetRowCount(30);
        QVERIFY(Show(200, 150));
        QScrollBar* const across = grid_->horizontalScrollBar();
        QScrollBar* const down = grid_->verticalScrollBar();
        QVERIFY(across->maximum() > 0 && down->maximum() > 0);
        across->setValue(0);
        down->setValue(0);

        grid_->SetSelection(29, 29, 29, 29);
        grid_->PaintNow();
        QCoreApplication::processEvents();
        QCOMPARE(across->value(), 0);
        QCOMPARE(down->value(), 0);
    }

    void mouseSelects_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("drag");  // in cells; (-1, -1): no drag
        QTest::addColumn<bool>("shift");
        QTest::addColumn<GridSelection>("expected");
        // The selection is (1, 1) before each case; the board is 5 x 4 and the
        // widget is large enough to show cell (9, 9) beside it.
        QTest::newRow("click") << QPoint(3, 2) << QPoint(-1, -1) << false
                               << GridSelection{3, 2, 3, 2};
        QTest::newRow("drag forward")
            << QPoint(0, 0) << QPoint(2, 3) << false << GridSelection{0, 0, 2, 3};
        QTest::newRow("drag backward")
            << QPoint(4, 3) << QPoint(2, 1) << false << GridSelection{2, 1, 4, 3};
        QTest::newRow("drag past the board")
            << QPoint(2, 2) << QPoint(9, 9) << false << GridSelection{2, 2, 4, 3};
        QTest::newRow("shift click extends")
            << QPoint(3, 3) << QPoint(-1, -1) << true << GridSelection{1, 1, 3, 3};
        QTest::newRow("click beside the board")
            << QPoint(9, 0) << QPoint(-1, -1) << false << GridSelection{1, 1, 1, 1};
    }

    void mouseSelects() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, drag);
        QFETCH(bool, shift);
        QFETCH(GridSelection, expected);
        board_.SetColumnCount(5);
        board_.SetRowCount(4);
        QVERIFY(Show(400, 300));
        grid_->SetSelection(1, 1, 1, 1);
        QWidget* const viewport = grid_->viewport();
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

        const QPoint start = CentreOf(*grid_, press.x(), press.y());
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, start);
        QPoint end = start;
        if (drag != QPoint(-1, -1)) {
            end = CentreOf(*grid_, drag.x(), drag.y());
            QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton,
                             Qt::LeftButton, modifiers);
            QCoreApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, end);
        QCOMPARE(grid_->Selection(), expected);
    }

    void scrollRangesFollowTheBoard() {
        board_.SetColumnCount(5);
        board_.SetRowCount(5);
        QVERIFY(Show(400, 300));
        QScrollBar* const across = grid_->horizontalScrollBar();
        QScrollBar* const down = grid_->verticalScrollBar();
        QCOMPARE(across->maximum(), 0);
        QCOMPARE(down->maximum(), 0);

        board_.SetColumnCount(30);
        grid_->PaintNow();
        QCOMPARE(across->maximum(), 30 * 36 - grid_->viewport()->width());
        QCOMPARE(down->maximum(), 0);

        board_.SetRowCount(30);
        grid_->PaintNow();
        QCOMPARE(down->maximum(), 30 * 25 - grid_->viewport()->height());

        // A board that fits exactly once the scroll bars are gone needs none.
        const int frame = 2 * grid_->frameWidth();
        grid_->resize(10 * 36 + frame, 10 * 25 + frame);
        board_.SetColumnCount(10);
        board_.SetRowCount(10);
        grid_->PaintNow();
        QCOMPARE(across->maximum(), 0);
        QCOMPARE(down->maximum(), 0);
    }

private:
    bool Show(int width, int height) {
        grid_->resize(width, height);
        grid_->show();
        return QTest::qWaitForWindowExposed(&*grid_);
    }

    Board board_;
    std::optional<BoardGrid> grid_;

    void zoomScalesCellsAndLettersAlike_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<CellMetrics>("cells");
        // 35 × 24 cells with 13-pixel letters at 1; sizes rounded down, letters to the nearest.
        QTest::newRow("100 %") << 1.0 << CellMetrics{35, 24, 13};
        QTest::newRow("125 %") << 1.25 << CellMetrics{43, 30, 16};
        QTest::newRow("200 %") << 2.0 << CellMetrics{70, 48, 26};
        QTest::newRow("50 %") << 0.5 << CellMetrics{17, 12, 7};
        QTest::newRow("below the least") << 0.1 << CellMetrics{8, 6, 3};
        QTest::newRow("above the most") << 10.0 << CellMetrics{210, 144, 78};
    }
    void zoomScalesCellsAndLettersAlike() {
        QFETCH(double, zoom);
        QFETCH(CellMetrics, cells);
        QCOMPARE(CellsAt(zoom, 13), cells);
    }

    void zoomStepsLandOnRoundFigures() {
        QCOMPARE(StepZoom(1.0, 1), 1.1);
        QCOMPARE(StepZoom(1.0, -1), 0.9);
        QCOMPARE(StepZoom(1.0, 3), 1.5);
        // From a fitted zoom, the next round figure either way.
        QCOMPARE(StepZoom(0.93, 1), 1.0);
        QCOMPARE(StepZoom(0.93, -1), 0.9);
        QCOMPARE(StepZoom(6.0, 1), 6.0);
        QCOMPARE(StepZoom(0.25, -1), 0.25);
    }

    void fittedBoardStaysInsideItsSpace() {
        // 30 × 30 cells in 1024 × 700: 34.13 − 1 = 33.13 px a column is 0.947 of 35,
        // 23.33 − 1 = 22.33 px a row is 0.930 of 24; the rows decide.
        const double zoom = ZoomToFit(QSize(1024, 700), 30, 30, 1);
        QVERIFY(qAbs(zoom - 22.3333 / 24) < 1e-4);
        const CellMetrics cells = CellsAt(zoom, 13);
        QCOMPARE(cells, (CellMetrics{32, 22, 12}));
        QVERIFY(30 * (cells.height + 1) <= 700 && 30 * (cells.width + 1) <= 1024);
        QCOMPARE(ZoomToFit(QSize(1024, 700), 0, 0, 1), 1.0);
    }

    void ctrlWheelZoomsAndPlainWheelScrolls() {
        board_.SetColumnCount(30);
        board_.SetRowCount(30);
        grid_->resize(200, 150);
        grid_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*grid_));
        const auto wheel = [this](Qt::KeyboardModifiers modifiers) {
            QWidget* const viewport = grid_->viewport();
            const QPointF at = viewport->rect().center();
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
        wheel(Qt::NoModifier);
        QVERIFY(grid_->verticalScrollBar()->value() > 0);
        QCOMPARE(grid_->CellRect(0, 0).size(), QSize(35, 24));
        wheel(Qt::ControlModifier);
        QCOMPARE(grid_->CellRect(0, 0).size(), QSize(31, 21));  // 90 %: 31.5 × 21.6
        // The scroll ranges follow the smaller cells: 30 rows of 22 pixels.
        QCOMPARE(grid_->verticalScrollBar()->maximum(), 30 * 22 - grid_->viewport()->height());
    }
};

int RunBoardGridTests(int argc, char** argv) {
    BoardGridTest suite;
    return QTest::qExec(&suite, argc, argv);
}

}  // namespace zilmarin

#include "board_grid_test.moc"
