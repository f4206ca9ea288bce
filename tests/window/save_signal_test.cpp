// A signal while «Сохранить» writes: the window's process ends by the signal,
// the file it was replacing stays as it was, and no temporary file is left
// beside it. The window saving is a second run of this test program, driven by
// the keyboard and the file dialog like every other window test.
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "tests/window/file_test_support.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::ReadBytes;
using zilmarin::testing::WhenModal;
using zilmarin::testing::WriteBytes;

namespace {

constexpr char kSaveTargetVariable[] = "ZILMARIN_TEST_SAVE_TARGET";

QStringList TemporariesBeside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".kept.txt.*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

// The second run: a cryptogram of 60 million letters saved over the target,
// the question to replace it answered yes.
int SaveForTheSignalTest() {
    const QString path = qEnvironmentVariable(kSaveTargetVariable);
    const auto form = zilmarin::testing::MakeActiveForm();
    const auto c = FindNamedControls(*form);
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->SetText(QString(60'000'000, u'ж'));
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        WhenModal<QMessageBox>([](QMessageBox* question) {
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        });
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    zilmarin::testing::Activate(*form);
    zilmarin::testing::PressKey(*form, Qt::Key_S, Qt::ControlModifier);
    return 0;
}

bool IsSaveForTheSignalTest() {
    return qEnvironmentVariableIsSet(kSaveTargetVariable);
}

void FileCommandsTest::aSignalDuringSavingLeavesNothingBehind() {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("kept.txt"));
        WriteBytes(target, "old");
        bool caught = false;
        // The write takes a fraction of a second; tried again should the save
        // have finished before its temporary file was seen.
        for (int attempt = 0; attempt < 3 && !caught; ++attempt) {
            WriteBytes(target, "old");
            QProcess window;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kSaveTargetVariable), target);
            window.setProcessEnvironment(environment);
            window.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(window.waitForStarted());
            QElapsedTimer clock;
            clock.start();
            while (window.state() == QProcess::Running && clock.elapsed() < 120'000) {
                if (!TemporariesBeside(folder.path()).isEmpty()) {
                    ::kill(static_cast<pid_t>(window.processId()), signal_number);
                    caught = true;
                    break;
                }
                window.waitForFinished(1);
            }
            QVERIFY(window.waitForFinished(60'000));
            if (caught) {
                QCOMPARE(window.exitStatus(), QProcess::CrashExit);
                QCOMPARE(TemporariesBeside(folder.path()), QStringList());
                QCOMPARE(ReadBytes(target), QByteArray("old"));
            }
        }
        QVERIFY2(
            caught,
            qPrintable(
                QStringLiteral("signal %1: the temporary file was never seen").arg(signal_number)));
    }
}
