// The program started as a script starts it, with no window: the language of
// what it prints.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "tests/translations/language_test_support.h"
#include "tests/translations/window_language_test.h"

using namespace zilmarin;
using namespace zilmarin::testing;

void WindowLanguageTest::programChoosesItsLanguageAtStartUp_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("message");
    const QString russian = QStringLiteral(
        u"zilmarin: вызов: zilmarin --export-stencil КЛЮЧ [--turn cw|ccw] "
        u"ФАЙЛ.pdf|ФАЙЛ.svg\n");
    const QString english = QStringLiteral(
        "zilmarin: usage: zilmarin --export-stencil KEY [--turn cw|ccw] FILE.pdf|FILE.svg\n");
    QTest::newRow("LANG=C") << Environment{{"LANG", "C"}} << russian;
    QTest::newRow("LANG=fr_FR.UTF-8") << Environment{{"LANG", "fr_FR.UTF-8"}} << russian;
    QTest::newRow("LANG=en_US.UTF-8") << Environment{{"LANG", "en_US.UTF-8"}} << english;
    QTest::newRow("LANGUAGE=en under ru_RU")
        << Environment{{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}} << english;
}

// The program itself, started as a script starts it for a stencil sheet, with
// too few arguments: its complaint shows the language it chose.
void WindowLanguageTest::programChoosesItsLanguageAtStartUp() {
    QFETCH(Environment, environment);
    QFETCH(QString, message);
    QProcessEnvironment process_environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : kLanguageVariables) {
        process_environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : environment) {
        process_environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    process_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(process_environment);
    program.start(QStringLiteral(ZILMARIN_PROGRAM), {QStringLiteral("--export-stencil")});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY(program.exitCode() != 0);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.contains(message.trimmed()));
}

void WindowLanguageTest::commandLineIsAnsweredWithoutAWindow_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QStringList>("out");     // lines it must print, in order
    QTest::addColumn<QStringList>("errors");  // the same, on standard error
    const Environment c{{"LANG", "C"}};
    const Environment english{{"LANG", "en_US.UTF-8"}};
    const auto lines = [](std::initializer_list<const char16_t*> texts) {
        QStringList list;
        for (const char16_t* text : texts) {
            list.append(QString::fromUtf16(text));
        }
        return list;
    };
    const QStringList none;
    QTest::newRow("--help in Russian")
        << c << QStringList{QStringLiteral("--help")} << 0
        << lines({u"Зильмарин 3: шифр поворотной решётки шаг за шагом, на доске из клеток.",
                  u"Параметры:", u"  -h, --help                  показать эту справку и выйти",
                  u"  -v, --version               показать версию и выйти"})
        << none;
    QTest::newRow("--help in English")
        << english << QStringList{QStringLiteral("-h")} << 0
        << lines({u"Зильмарин 3: the turning grille cipher step by step, on a board of cells.",
                  u"Options:", u"  -h, --help                show this help and exit",
                  u"  -v, --version             show the version and exit"})
        << none;
    QTest::newRow("--lang en --help under C")
        << c
        << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}
        << 0 << lines({u"Options:", u"  -h, --help                show this help and exit"})
        << none;
    QTest::newRow("--version") << c << QStringList{QStringLiteral("--version")} << 0
                               << lines({u"zilmarin 3"}) << none;
    QTest::newRow("Qt's own option passes")
        << c
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-v")}
        << 0 << lines({u"zilmarin 3"}) << none;
    QTest::newRow("unknown option in Russian")
        << c << QStringList{QStringLiteral("--colour")} << 64 << none
        << lines({u"zilmarin: Неизвестный параметр «colour».",
                  u"zilmarin: справка: zilmarin --help"});
    QTest::newRow("unknown option in English")
        << english << QStringList{QStringLiteral("--colour")} << 64 << none
        << lines({u"zilmarin: Unknown option 'colour'.", u"zilmarin: help: zilmarin --help"});
    QTest::newRow("a language it does not speak")
        << c << QStringList{QStringLiteral("--lang"), QStringLiteral("de")} << 64 << none
        << lines({u"zilmarin: «de»: язык окна — ru или en", u"zilmarin: справка: zilmarin --help"});
    QTest::newRow("--lang= with nothing, in English")
        << english << QStringList{QStringLiteral("--lang=")} << 64 << none
        << lines({u"zilmarin: “”: the window’s language is ru or en"});
    QTest::newRow("--lang without its value")
        << c << QStringList{QStringLiteral("--lang")} << 64 << none
        << lines({u"zilmarin: Отсутствует значение после «--lang»."});
    QTest::newRow("a stray argument") << c << QStringList{QStringLiteral("text.txt")} << 64 << none
                                      << lines({u"zilmarin: лишний аргумент «text.txt»"});
    QTest::newRow("a stencil sheet without its file, in English")
        << Environment{{"LANGUAGE", "en"}, {"LANG", "ru_RU.UTF-8"}}
        << QStringList{QStringLiteral("--export-stencil"), QStringLiteral("1000000101010000")} << 64
        << none
        << lines({u"zilmarin: no file named for the stencil",
                  u"zilmarin: usage: zilmarin --export-stencil KEY [--turn cw|ccw] "
                  u"FILE.pdf|FILE.svg"});
}

// Started with no display at all: a window would need one, so an answer proves
// that none was opened.
void WindowLanguageTest::commandLineIsAnsweredWithoutAWindow() {
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QStringList, out);
    QFETCH(QStringList, errors);
    const ProgramRun run = RunProgram(environment, arguments);
    QCOMPARE(run.exit_code, exit_code);
    const auto in_order = [](const QString& printed, const QStringList& expected) {
        const QStringList lines = printed.split(u'\n');
        qsizetype at = 0;
        for (const QString& line : expected) {
            at = lines.indexOf(line, at);
            if (at < 0) {
                return false;
            }
        }
        return true;
    };
    QVERIFY2(in_order(run.out, out), qPrintable(run.out));
    QVERIFY2(in_order(run.errors, errors), qPrintable(run.errors));
    if (exit_code != 0) {
        QCOMPARE(run.out, QString());
    }
}
