#include <QApplication>
#include <QTest>

#include "tests/window/suites.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing a test's window must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    int failed = 0;
    StartupAndCountersTest startup;
    failed += QTest::qExec(&startup, argc, argv);
    CommandsTest commands;
    failed += QTest::qExec(&commands, argc, argv);
    RunsTest runs;
    failed += QTest::qExec(&runs, argc, argv);
    AccessibilityTest accessibility;
    failed += QTest::qExec(&accessibility, argc, argv);
    return failed == 0 ? 0 : 1;
}
