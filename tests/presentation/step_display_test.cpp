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

    // Paced steps with work between them, as a run's painting and event handling,
    // on the real clock: no pause ends early, and the whole is not held up by
    // more than a loaded machine's timers can explain. Whether the work is taken
    // from the next pause, so that the steps keep one cadence, is arithmetic, and
    // is tested exactly on a fake clock (StepScheduleTest).
    void pacedStepsKeepOneCadence() {
        constexpr int kSteps = 20;
        constexpr qint64 kPause = 100;
        constexpr qint64 kWork = 8;  // under a tenth of the pause
        // Loose: a busy machine may wake the timers late.
        constexpr qint64 kLateness = 1500;
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < kSteps; ++step) {
            if (step > 0) {
                QElapsedTimer work;
                work.start();
                while (work.elapsed() < kWork) {
                }
            }
            board_.SetCell(step % 3, step / 3 % 3, step % 2 == 0 ? u"Ж" : u"ж");
            display_->ShowStep(step % 3, step / 3 % 3, kPause);
        }
        const qint64 took = clock.elapsed();
        const QString times =
            QStringLiteral("%1 steps of %2 ms took %3 ms").arg(kSteps).arg(kPause).arg(took);
        QVERIFY2(took >= kSteps * kPause, qPrintable(times));
        QVERIFY2(took < kSteps * kPause + kLateness, qPrintable(times));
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

    // Held at a step, the run waits while the user looks; going on, it waits
    // only what was left of that step's pause.
    void heldStepKeepsTheRestOfItsPause() {
        constexpr qint64 kPause = 2000;
        constexpr qint64 kHeldAfter = 1000;
        constexpr qint64 kHeldFor = 300;
        QObject scope;
        QElapsedTimer clock;
        QList<RunState> states;
        connect(&*display_, &StepDisplay::RunStateChanged, &scope,
                [&](RunState state) { states.append(state); });
        QTimer::singleShot(kHeldAfter, &scope, [&] {
            display_->Hold();
            QTimer::singleShot(kHeldFor, &scope, [&] { display_->Resume(); });
        });
        display_->StartRun();
        clock.start();
        display_->ShowStep(1, 1, kPause);
        const qint64 took = clock.elapsed();
        display_->EndRun();

        QCOMPARE(states, (QList<RunState>{RunState::kRunning, RunState::kHeld, RunState::kRunning,
                                          RunState::kIdle}));
        // Never early; and far from the whole pause again after the hold (3300 ms).
        QVERIFY2(took >= kPause + kHeldFor, qPrintable(QString::number(took)));
        QVERIFY2(took < kPause + kHeldFor + 500, qPrintable(QString::number(took)));
    }

    // Held, then stepped on one step at a time, then finished: each step
    // command shows exactly one more step, and finishing waits for nothing.
    void steppingShowsOneStepAtATimeAndFinishWaitsForNothing() {
        constexpr int kLongPause = 5000;  // any pause waited out would show
        QObject scope;
        QList<int> held_at;  // steps shown whenever the run held
        connect(&*display_, &StepDisplay::StepShown, &scope, [&](int shown) {
            if (shown == 1) {
                display_->Hold();
            }
            if (display_->State() != RunState::kHeld) {
                return;
            }
            // Handled inside the hold that follows the step.
            QTimer::singleShot(0, &scope, [&] {
                held_at.append(display_->StepsShown());
                if (held_at.size() < 3) {
                    display_->StepOnce();
                } else {
                    display_->Finish();
                }
            });
        });
        QElapsedTimer clock;
        display_->StartRun();
        clock.start();
        display_->ShowStep(0, 0, kLongPause);
        display_->ShowRegion(0, 0, 1, 1, kLongPause);
        // A pause with no step of its own is no step: stepping passes it.
        display_->PauseRun(kLongPause);
        display_->ShowStep(2, 2, kLongPause);
        display_->ShowStep(1, 2, kLongPause);
        display_->ShowStep(0, 2, kLongPause);
        const qint64 took = clock.elapsed();
        const RunState at_end = display_->State();
        display_->EndRun();

        QCOMPARE(held_at, (QList<int>{1, 2, 3}));
        QCOMPARE(at_end, RunState::kFinishing);
        QCOMPARE(display_->StepsShown(), 5);
        QCOMPARE(grid_->Selection(), (GridSelection{0, 2, 0, 2}));
        QVERIFY2(took < kLongPause / 2, qPrintable(QString::number(took)));
    }

    // Asked to hold while the events after a pause are handled, the run holds
    // before its next step, not after it.
    void holdAskedAfterAPauseHoldsBeforeTheNextStep() {
        QObject scope;
        int shown_while_held = -1;
        connect(&*display_, &StepDisplay::RunStateChanged, &scope, [&](RunState state) {
            if (state == RunState::kHeld) {
                // Late enough to come inside a hold, not in the event round
                // that asked for it.
                QTimer::singleShot(20, &scope, [&] {
                    shown_while_held = display_->StepsShown();
                    display_->Resume();
                });
            }
        });
        display_->StartRun();
        // Posted now, handled by the event round that ends the first step.
        QTimer::singleShot(0, &scope, [&] { display_->Hold(); });
        display_->ShowStep(0, 0, 0);
        const int shown_after_first = display_->StepsShown();
        display_->ShowStep(1, 1, 0);
        display_->EndRun();
        QCOMPARE(shown_after_first, 1);
        QCOMPARE(shown_while_held, 1);
        QCOMPARE(display_->StepsShown(), 2);
    }

    void commandsOutsideARunDoNothing() {
        QObject scope;
        int changes = 0;
        connect(&*display_, &StepDisplay::RunStateChanged, &scope, [&] { ++changes; });
        display_->Hold();
        display_->StepOnce();
        display_->Finish();
        display_->Resume();
        QCOMPARE(display_->State(), RunState::kIdle);
        QCOMPARE(changes, 0);
        // And a run that starts afterwards is not held.
        QElapsedTimer clock;
        display_->StartRun();
        clock.start();
        display_->ShowStep(1, 1, 20);
        display_->EndRun();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void abandonEndsAHeldRun() {
        QObject scope;
        connect(&*display_, &StepDisplay::StepShown, &scope, [&] { display_->Hold(); });
        QTimer::singleShot(50, &scope, [&] { display_->Abandon(); });
        // Should the hold never end, this fails the test instead of hanging it.
        QTimer::singleShot(5000, &scope, [&] { display_->Finish(); });
        QElapsedTimer clock;
        display_->StartRun();
        clock.start();
        display_->ShowStep(1, 1, 0);
        display_->ShowStep(2, 2, 0);
        display_->EndRun();
        QVERIFY(display_->Abandoned());
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(display_->StepsShown(), 1);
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
