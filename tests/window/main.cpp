#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/window/suites.h"

// Runs every suite, or only the one named by ZILMARIN_TEST_SUITE.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing a test's window must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    if (IsSaveForTheSignalTest()) {
        return SaveForTheSignalTest();
    }
    std::vector<std::unique_ptr<QObject>> suites;
    suites.push_back(std::make_unique<StartupAndCountersTest>());
    suites.push_back(std::make_unique<CommandsTest>());
    suites.push_back(std::make_unique<RunsTest>());
    suites.push_back(std::make_unique<FocusTest>());
    suites.push_back(std::make_unique<LayoutTest>());
    suites.push_back(std::make_unique<AccessibilityTest>());
    suites.push_back(std::make_unique<MonkeyTest>());
    suites.push_back(std::make_unique<MenuBarTest>());
    suites.push_back(std::make_unique<RunControlTest>());
    suites.push_back(std::make_unique<RunStatusTest>());
    suites.push_back(std::make_unique<FileCommandsTest>());
    suites.push_back(std::make_unique<StencilSheetTest>());
    suites.push_back(std::make_unique<HelpTest>());
    suites.push_back(std::make_unique<ClassroomTest>());
    suites.push_back(std::make_unique<RuleTest>());
    suites.push_back(std::make_unique<BoardViewTest>());
    suites.push_back(std::make_unique<HostileTextTest>());
    suites.push_back(std::make_unique<PasteTest>());
    suites.push_back(std::make_unique<EnglishTest>());
    const QByteArray only = qgetenv("ZILMARIN_TEST_SUITE");
    int failed = 0;
    int ran = 0;
    for (const auto& suite : suites) {
        if (only.isEmpty() || only == suite->metaObject()->className()) {
            failed += QTest::qExec(suite.get(), argc, argv);
            ++ran;
        }
    }
    // A misspelt suite name must not pass by running nothing.
    if (ran == 0) {
        qCritical("No test suite is called \"%s\"", only.constData());
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
