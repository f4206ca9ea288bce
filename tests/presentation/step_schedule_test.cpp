#include <QTest>
#include <optional>

#include "common/step_schedule.h"
#include "tests/presentation/suites.h"

namespace zilmarin {

namespace {
using std::chrono::microseconds;
using std::chrono::milliseconds;

qint64 InMicroseconds(StepSchedule::Clock time) {
    return std::chrono::duration_cast<microseconds>(time).count();
}
}  // namespace

class StepScheduleTest : public QObject {
    Q_OBJECT

private slots:
    // Times in microseconds on one clock; a missing last deadline means the
    // pause is the first of a run.
    void deadlineOfOnePause_data() {
        QTest::addColumn<qint64>("last_deadline");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("deadline");

        constexpr qint64 kNone = -1;
        QTest::newRow("first of a run: whole") << kNone << 1'000'000LL << 35'000LL << 1'035'000LL;
        QTest::newRow("on time: whole") << 1'000'000LL << 1'000'000LL << 35'000LL << 1'035'000LL;
        QTest::newRow("work under a tenth: taken from the pause")
            << 1'000'000LL << 1'003'000LL << 35'000LL << 1'035'000LL;
        QTest::newRow("work of a tenth exactly")
            << 1'000'000LL << 1'003'500LL << 35'000LL << 1'035'000LL;
        QTest::newRow("work over a tenth: a tenth taken")
            << 1'000'000LL << 1'010'000LL << 35'000LL << 1'041'500LL;
        QTest::newRow("at the gap: still one schedule")
            << 1'000'000LL << 1'050'000LL << 200'000LL << 1'230'000LL;
        QTest::newRow("after a gap: whole")
            << 1'000'000LL << 1'050'001LL << 200'000LL << 1'250'001LL;
        QTest::newRow("inside an unfinished pause: never lengthened")
            << 1'000'000LL << 990'000LL << 35'000LL << 1'025'000LL;
    }
    void deadlineOfOnePause() {
        QFETCH(qint64, last_deadline);
        QFETCH(qint64, now);
        QFETCH(qint64, length);
        QFETCH(qint64, deadline);
        StepSchedule schedule;
        if (last_deadline >= 0) {
            schedule.Ended(microseconds(last_deadline));
        }
        QCOMPARE(InMicroseconds(schedule.Deadline(microseconds(now), microseconds(length))),
                 deadline);
    }

    // Steps that each take 2 ms to paint after their pause, 35 ms apart: the
    // hundredth pause ends exactly 100 pauses after the first began.
    void runDoesNotDriftWithTheCostOfItsSteps() {
        StepSchedule schedule;
        const StepSchedule::Clock start = milliseconds(500);
        StepSchedule::Clock now = start;
        StepSchedule::Clock deadline{};
        for (int step = 0; step < 100; ++step) {
            deadline = schedule.Deadline(now, milliseconds(35));
            schedule.Ended(deadline);
            now = deadline + milliseconds(2);
        }
        QCOMPARE(InMicroseconds(deadline - start), qint64{3'500'000});
    }

    void newRunStartsANewSchedule() {
        StepSchedule schedule;
        schedule.Ended(milliseconds(1000));
        schedule.Restart();
        // 5 ms after the last run's last pause: the new run's first pause runs whole.
        QCOMPARE(InMicroseconds(schedule.Deadline(milliseconds(1005), milliseconds(35))),
                 qint64{1'040'000});
    }
};

int RunStepScheduleTests(int argc, char** argv) {
    StepScheduleTest suite;
    return QTest::qExec(&suite, argc, argv);
}

}  // namespace zilmarin

#include "step_schedule_test.moc"
