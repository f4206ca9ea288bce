#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <optional>

#include "presentation/board_grid.h"
#include "presentation/step_display.h"
#include "tests/presentation/suites.h"

namespace zilmarin {

class StepDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        board_ = Board{};
        board_.SetColumnCount(3);
        board_.SetRowCount(3);
        grid_.emplace();
        DressForTest(*grid_);
        grid_->SetBoard(&board_);
        grid_->resize(200, 150);
        grid_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*grid_));
        display_.emplace(*grid_);
    }
    void cleanup() {
        display_.reset();
        grid_.reset();
    }

    void pauseLastsWhileEventsAreHandled_data() { Operations(true); }
    void pauseLastsWhileEventsAreHandled() {
        QFETCH(QString, operation);
        constexpr int kPause = 100;
        QObject scope;  // ends the timer below with the test, whatever happens
        QElapsedTimer clock;
        qint64 handled_at = -1;
        QTimer::singleShot(5, &scope, [&] { handled_at = clock.elapsed(); });
        clock.start();
        Run(operation, kPause);
        const qint64 took = clock.elapsed();

        QVERIFY2(took >= kPause, qPrintable(QString::number(took)));
        QVERIFY(handled_at >= 0);
        // Handled before the pause ended, not by the event round after it.
        QVERIFY2(handled_at < kPause, qPrintable(QString::number(handled_at)));
    }

    void zeroPauseStillPaintsAndHandlesEvents_data() { Operations(false); }
    void zeroPauseStillPaintsAndHandlesEvents() {
        QFETCH(QString, operation);
        grid_->PaintNow();
        const QRect cell = grid_->CellRect(1, 1);
        const int area = cell.width() * cell.height();
        QCOMPARE(CountColour(OnScreen(*grid_), cell, kHighlight), 0);

        board_.SetCell(1, 1, u"Ж");
        QObject scope;
        int highlighted = -1;
        // Posted before the step: handled after it only if the step paints at once.
        QTimer::singleShot(0, &scope,
                           [&] { highlighted = CountColour(OnScreen(*grid_), cell, kHighlight); });
        Run(operation, 0);
        QVERIFY2(highlighted > 0, "the event was not handled, or the cell not painted first");
        QVERIFY2(highlighted < area, "the cell's new text is not on screen");
    }

    // Two paced steps with work between them, as a run's painting and event
    // handling: the work is taken from the second pause, so the second step ends
    // two pauses after the first began, never earlier and not later by the work.
    void twoPacedStepsKeepOneCadence() {
        // As much work as the schedule still counts as one run (under its 50 ms
        // gap), so that the right cadence and a drifting one lie far enough apart
        // for a loaded machine's late timers; the schedule's arithmetic itself is
        // tested on a fake clock.
        constexpr qint64 kPause = 1000;
        constexpr qint64 kWork = 45;  // under a tenth of the pause
        constexpr qint64 kLateness = 40;
        QElapsedTimer clock;
        clock.start();
        display_->ShowStep(1, 1, kPause);
        QElapsedTimer work;
        work.start();
        while (work.elapsed() < kWork) {
        }
        const qint64 second_began = clock.elapsed();
        board_.SetCell(2, 2, u"Ж");
        display_->ShowStep(2, 2, kPause);
        const qint64 second_ended = clock.elapsed();

        const QString times =
            QStringLiteral("second step from %1 ms to %2 ms").arg(second_began).arg(second_ended);
        QVERIFY2(second_ended >= 2 * kPause, qPrintable(times));
        // Without one schedule the work would add up: 2 * kPause + kWork, and the
        // second pause would last a whole kPause.
        QVERIFY2(second_ended < 2 * kPause + kLateness, qPrintable(times));
        QVERIFY2(second_ended - second_began < kPause - kWork + kLateness, qPrintable(times));
    }

    void abandonEndsPauseAndLaterSteps() {
        QObject scope;
        QTimer::singleShot(10, &scope, [this] { display_->Abandon(); });
        QElapsedTimer clock;
        clock.start();
        display_->PauseRun(2000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

        const QImage before = OnScreen(*grid_);
        board_.SetCell(2, 2, u"Ж");
        clock.restart();
        display_->ShowStep(2, 2, 2000);
        display_->ShowRegion(0, 0, 2, 2, 2000);
        display_->PauseRun(2000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(OnScreen(*grid_), before);
    }

    void pauseInsideAPauseEndsBoth() {
        QObject scope;
        bool inner_done = false;
        QTimer::singleShot(5, &scope, [&] {
            display_->PauseRun(50);
            inner_done = true;
        });
        // Should the outer pause never wake again, this ends it and the test fails.
        QTimer::singleShot(3000, &scope, [this] { display_->Abandon(); });
        QElapsedTimer clock;
        clock.start();
        display_->PauseRun(100);
        const qint64 took = clock.elapsed();
        QVERIFY(inner_done);
        QVERIFY2(took >= 100 && took < 2000, qPrintable(QString::number(took)));
        QVERIFY(!display_->Abandoned());
    }

private:
    static void Operations(bool with_pause_only) {
        QTest::addColumn<QString>("operation");
        QTest::newRow("step") << QStringLiteral("step");
        QTest::newRow("region") << QStringLiteral("region");
        if (with_pause_only) {
            QTest::newRow("pause") << QStringLiteral("pause");
        }
    }

    // Every step or region shown covers cell (1, 1).
    void Run(const QString& operation, int pause_ms) {
        if (operation == u"step") {
            display_->ShowStep(1, 1, pause_ms);
        } else if (operation == u"region") {
            display_->ShowRegion(0, 1, 2, 2, pause_ms);
        } else {
            display_->PauseRun(pause_ms);
        }
    }

    Board board_;
    std::optional<BoardGrid> grid_;
    std::optional<StepDisplay> display_;
};

int RunStepDisplayTests(int argc, char** argv) {
    StepDisplayTest suite;
    return QTest::qExec(&suite, argc, argv);
}

}  // namespace zilmarin

#include "step_display_test.moc"
