// The window says of a cryptogram what zilmarin-cli says of it, word for word:
// one verdict, worded once, for every front end.
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "tests/window/solve_test.h"
#include "tests/window/solve_test_support.h"
#include "tests/window/window_test_support.h"
#include "window/form/Unit1.h"
#include "window/solve/dialog_placement.h"
#include "window/solve/solve_command.h"

namespace zilmarin::testing {

namespace {

constexpr int kFacesTimeoutMs = 150000;

struct CliRun {
    int exit_code = -1;
    QString out;
    QStringList err_lines;
};

// zilmarin-cli in Russian, the text given on standard input.
CliRun RunCli(const QStringList& arguments, const QString& input) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZILMARIN_CLI), arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(kFacesTimeoutMs);
    CliRun run;
    run.exit_code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err_lines =
        QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Seconds differ from run to run; every other word must not.
QStringList WithoutSeconds(QStringList lines) {
    static const QRegularExpression seconds(QStringLiteral(u"\\d+,\\d с"));
    for (QString& line : lines) {
        line.replace(seconds, QStringLiteral(u"… с"));
    }
    return lines;
}

}  // namespace

void SolveTest::verdictIsWordedAsOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("encrypt");  // zilmarin-cli encrypt's options; none: noise
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected_line");  // one line the verdict must hold
    const QString message = QStringLiteral(
        u"Наступила осень и в саду пожелтели листья на старых яблонях и дети собирали их в "
        u"большие кучи чтобы прыгать в них после уроков весь тёплый вечер");
    QTest::newRow("full block") << QStringList{QStringLiteral("--size"), QStringLiteral("4"),
                                               QStringLiteral("--seed"), QStringLiteral("2")}
                                << message.left(64)
                                << QStringLiteral(u"Сообщение — весь текст (64 знаков)");
    QTest::newRow("class message with fill")
        << QStringList{QStringLiteral("--size"), QStringLiteral("4"), QStringLiteral("--seed"),
                       QStringLiteral("5")}
        << QStringLiteral(u"Завтра контрольная по алгебре")
        << QStringLiteral(
               u"Сообщение — первые 29 из 64 знаков, дальше дополнение: случайные "
               u"буквы и цифры, как дополняет эта программа.");
    QTest::newRow("counter-clockwise 12 × 12")
        << QStringList{QStringLiteral("--size"), QStringLiteral("6"),      QStringLiteral("--turn"),
                       QStringLiteral("ccw"),    QStringLiteral("--seed"), QStringLiteral("3")}
        << message << QStringLiteral(u"Решётка: сторона 12, поворот против часовой стрелки.");
    QTest::newRow("5 × 5, its centre empty")
        << QStringList{QStringLiteral("--side"), QStringLiteral("5"), QStringLiteral("--seed"),
                       QStringLiteral("8")}
        << message.left(24)
        << QStringLiteral(u"Решётка: сторона 5, поворот по часовой стрелке, центр пуст.");
    QTest::newRow("hopeless") << QStringList{} << LettersInNoLanguage(100)
                              << QStringLiteral(u"Текст не читается ни на одном языке");
}

void SolveTest::verdictIsWordedAsOnTheCommandLine() {
    QFETCH(QStringList, encrypt);
    QFETCH(QString, text);
    QFETCH(QString, expected_line);
    QString cryptogram = text;
    if (!encrypt.isEmpty()) {
        const CliRun encrypted = RunCli(
            QStringList{QStringLiteral("encrypt")} + encrypt + QStringList{QStringLiteral("-")},
            text);
        QCOMPARE(encrypted.exit_code, 0);
        cryptogram = encrypted.out.split(u'\n').value(1);
    }
    const CliRun solved = RunCli({QStringLiteral("solve"), QStringLiteral("-")}, cryptogram);
    QCOMPARE(solved.exit_code, 0);
    QStringList cli_lines;
    for (const QString& line : solved.err_lines) {
        // The warning before the search is the dialog's notice, not its verdict.
        if (!line.startsWith(u"zilmarin-cli: Внимание: около")) {
            cli_lines << line.mid(QStringLiteral("zilmarin-cli: ").size());
        }
    }

    const auto form = MakeForm();
    FillBefore(*form, cryptogram.toStdU16String());
    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kFacesTimeoutMs);
    QVERIFY(dialog != nullptr);
    const QStringList window_lines = VerdictShown(*dialog).split(u'\n');
    QCOMPARE(WithoutSeconds(window_lines), WithoutSeconds(cli_lines));
    QVERIFY2(std::any_of(window_lines.begin(), window_lines.end(),
                         [&](const QString& line) { return line.startsWith(expected_line); }),
             qPrintable(window_lines.join(u'\n')));
    // At the size it opens with, the dialog shows every line of the verdict and
    // every row of a drawn key.
    const auto* const label = dialog->findChild<QLabel*>(QStringLiteral("solve_verdict"));
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    const auto* const key = dialog->findChild<QPlainTextEdit*>(QStringLiteral("solve_key_drawing"));
    if (key->isVisible()) {
        const int rows = static_cast<int>(key->toPlainText().count(u'\n'));
        QVERIFY2(key->viewport()->height() >= rows * key->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(key->viewport()->height())));
    }
}

void SolveTest::dialogStandsClearOfTheField_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("field");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");  // (-1, -1): no room
    const QRect field(400, 500, 340, 90);
    // A dialog of 500 × 400, a gap of 8 pixels.
    QTest::newRow("room on the right")
        << QRect(0, 0, 720, 660) << field << QRect(0, 0, 1920, 1080) << QPoint(728, 0);
    QTest::newRow("room on the left only")
        << QRect(1100, 100, 720, 660) << QRect(1500, 600, 340, 90) << QRect(0, 0, 1920, 1080)
        << QPoint(592, 100);
    QTest::newRow("above the field")
        << QRect(0, 0, 800, 600) << field << QRect(0, 0, 800, 600) << QPoint(0, 92);
    QTest::newRow("below the field") << QRect(0, 0, 800, 700) << QRect(0, 100, 340, 90)
                                     << QRect(0, 0, 800, 700) << QPoint(0, 198);
    QTest::newRow("no room") << QRect(0, 0, 800, 600) << QRect(0, 150, 340, 300)
                             << QRect(0, 0, 800, 600) << QPoint(-1, -1);
}

void SolveTest::dialogStandsClearOfTheField() {
    QFETCH(QRect, window);
    QFETCH(QRect, field);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const std::optional<QPoint> place = PlaceApart(QSize(500, 400), window, field, screen);
    QCOMPARE(place.value_or(QPoint(-1, -1)), expected);
}

}  // namespace zilmarin::testing

namespace zilmarin::testing {

// 100 letters in no language: after its first look the search says the text
// does not read, long before its two minutes, and offers to search on. The
// first look is shortened to a second: how long it lasts is the solver's own
// test, what the window does at its end is this one's.
void SolveTest::hopelessCryptogramIsSaidSoonAndCanBeSearchedLonger() {
    const auto form = MakeForm();
    SetFirstLookSeconds(*form, 1);
    FillBefore(*form, LettersInNoLanguage(100).toStdU16String());
    const Fields before = Snapshot(*form);
    QElapsedTimer clock;
    clock.start();
    QDialog* const dialog = CrackWithTheMenuAndWait(*form, kFacesTimeoutMs);
    QVERIFY(dialog != nullptr);
    // Far from the limit of 120 s, however loaded the machine.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    const QString verdict = VerdictShown(*dialog);
    QVERIFY2(verdict.contains(u"Текст не читается ни на одном языке: за "), qPrintable(verdict));
    QVERIFY2(!verdict.contains(u"Сообщение — первые"), qPrintable(verdict));
    QPushButton* const longer = SolveButton(*dialog, "solve_search_longer");
    QVERIFY(longer->isVisible());
    QVERIFY(SolveButton(*dialog, "solve_close")->isDefault());
    QVERIFY(Snapshot(*form) == before);

    QTest::mouseClick(longer, Qt::LeftButton);
    QVERIFY(SolveUnderWay(*form));
    const auto* const elapsed = dialog->findChild<QLabel*>(QStringLiteral("solve_elapsed"));
    QTRY_VERIFY(elapsed->isVisible() && elapsed->text().startsWith(u"Прошло "));
    QVERIFY(!longer->isVisible());
    QVERIFY(VerdictShown(*dialog).isEmpty());
    Activate(*dialog);
    PressKey(*dialog, Qt::Key_Escape);
    QTRY_VERIFY(!SolveUnderWay(*form));
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);
}

}  // namespace zilmarin::testing
