#include <QApplication>

#include "tests/presentation/suites.h"

// The suites share one application, as the window does.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int grid_failures = zilmarin::RunBoardGridTests(argc, argv);
    const int step_failures = zilmarin::RunStepDisplayTests(argc, argv);
    const int schedule_failures = zilmarin::RunStepScheduleTests(argc, argv);
    return grid_failures + step_failures + schedule_failures != 0 ? 1 : 0;
}
