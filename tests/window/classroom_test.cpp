// The classroom in the real window, with keys and the mouse: a set chosen in
// its dialog and saved as PDF, read back with the system's PDF tools and held
// to zilmarin-cli's set of the same choices; answers checked by their codes;
// and the sheets of a set's file made without a window.
#include <sys/stat.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

#include "tests/window/modal_dialogs.h"
#include "tests/window/sheet_reading.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
using zilmarin::testing::AnswerFileDialog;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::PressKey;
using zilmarin::testing::PrintNextToFile;
using zilmarin::testing::Run;
using zilmarin::testing::TypeOnKeyboard;
using zilmarin::testing::WhenModal;

namespace {
constexpr double kMmPerPoint = 25.4 / 72;

QJsonObject CliSet(const QStringList& choices) {
    int exit_code = 0;
    const QString out = Run(
        QStringLiteral(ZILMARIN_CLI),
        QStringList{QStringLiteral("worksheet"), QStringLiteral("--json")} + choices, &exit_code);
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

int PageCount(const QString& pdf) {
    int exit_code = 0;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf}, &exit_code);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& pdf) {
    int exit_code = 0;
    return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &exit_code);
}

// The distances between neighbouring cells of a page's board, from the places
// of the letters written into them (one a cell, each centred), in millimetres.
std::vector<double> CellSteps(const QString& pdf, int page) {
    int exit_code = 0;
    const QString boxes =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")},
            &exit_code);
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">(.)</word>)re"));
    std::map<long, std::vector<double>> rows;  // a row's top, to its letters' centres
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        rows[std::lround(match.captured(2).toDouble() * 10)].push_back(
            (match.captured(1).toDouble() + match.captured(3).toDouble()) / 2);
    }
    std::vector<double> steps;
    std::vector<long> full_rows;
    for (auto& [top, centres] : rows) {
        if (centres.size() == 16) {  // a row of the N = 8 board
            std::sort(centres.begin(), centres.end());
            for (std::size_t i = 1; i < centres.size(); ++i) {
                steps.push_back((centres[i] - centres[i - 1]) * kMmPerPoint);
            }
            full_rows.push_back(top);
        }
    }
    for (std::size_t i = 1; i < full_rows.size(); ++i) {
        steps.push_back((full_rows[i] - full_rows[i - 1]) / 10.0 * kMmPerPoint);
    }
    return steps;
}

void CheckCells(const QString& pdf) {
    const std::vector<double> steps = CellSteps(pdf, 1);
    QCOMPARE(steps.size(), std::size_t{15 * 16 + 15});
    for (const double step : steps) {
        QVERIFY2(std::abs(step - 10) <= 0.2, qPrintable(QString::number(step)));
    }
}

void Click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}
}  // namespace

void ClassroomTest::aSetChosenInTheWindowIsSavedAsTheCommandLinesSet() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("class.pdf"));
    const auto form = MakeActiveForm();
    bool saved = false;
    WhenModal<QDialog>([&](QDialog* dialog) {
        // The kind has the keyboard first; then N, the students and the set's
        // number, each typed over what it held.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        TypeOnKeyboard(*dialog, QStringLiteral("8"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        TypeOnKeyboard(*dialog, QStringLiteral("3"));
        for (int tab = 0; tab < 4; ++tab) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        }
        TypeOnKeyboard(*dialog, QStringLiteral("11"));
        AnswerFileDialog(pdf);
        Click(dialog->findChild<QPushButton*>(QStringLiteral("worksheet_pdf")));
        saved = QFile::exists(pdf);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(saved);

    const QJsonObject set =
        CliSet({QStringLiteral("--size"), QStringLiteral("8"), QStringLiteral("--count"),
                QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("11")});
    // Three students' pages, their three stencils, one page of answers.
    QCOMPARE(PageCount(pdf), 7);
    const QString text = PdfText(pdf);
    for (const QJsonValue student : set[QStringLiteral("students")].toArray()) {
        const QString code = student[QStringLiteral("code")].toString();
        QVERIFY2(text.contains(QStringLiteral(u"Код задания: ") + code), qPrintable(code));
        QVERIFY2(text.contains(student[QStringLiteral("answer")].toString()), qPrintable(code));
    }
    CheckCells(pdf);
}

namespace {
struct Try {
    QString code, answer, verdict;
};

// Each code and answer typed into Анализ → «Проверить ответ…» over the last,
// checked with the mouse: the verdicts shown.
QStringList VerdictsInTheWindow(const std::vector<Try>& tries) {
    const auto form = MakeActiveForm();
    QStringList verdicts;
    WhenModal<QDialog>([&](QDialog* dialog) {
        auto* verdict = dialog->findChild<QLabel*>(QStringLiteral("check_verdict"));
        for (const Try& attempt : tries) {
            Click(dialog->findChild<QWidget*>(QStringLiteral("check_code")));
            PressKey(*dialog, Qt::Key_A, Qt::ControlModifier);
            TypeOnKeyboard(*dialog, attempt.code);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            PressKey(*dialog, Qt::Key_A, Qt::ControlModifier);
            TypeOnKeyboard(*dialog, attempt.answer);
            Click(dialog->findChild<QPushButton*>(QStringLiteral("check_run")));
            verdicts << verdict->text();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    return verdicts;
}
}  // namespace

void ClassroomTest::anAnswerIsCheckedByItsCodeInTheWindow() {
    const QJsonObject set =
        CliSet({QStringLiteral("--size"), QStringLiteral("3"), QStringLiteral("--count"),
                QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("4")});
    const QJsonObject student = set[QStringLiteral("students")].toArray()[1].toObject();
    const QString code = student[QStringLiteral("code")].toString();
    const QString answer = student[QStringLiteral("answer")].toString();
    QString wrong = answer;
    wrong[1] = wrong[1] == u'ы' ? u'и' : u'ы';
    QString mistyped = code;
    mistyped[0] = mistyped[0] == u'7' ? u'8' : u'7';
    const std::vector<Try> tries{
        {code, answer.toLower(), QStringLiteral(u"Верно.")},
        {code, wrong,
         QStringLiteral(u"Неверно: одна ошибка.\nЗнак 2 — «%1» вместо «").arg(wrong[1])},
        {code, QLatin1Char(' ') + answer,
         QStringLiteral(u"Неверно: одна ошибка.\nПеред знаком 1 лишний знак «_».")},
        {mistyped, answer,
         QStringLiteral(u"Ошибка! Код задания «%1» неверен.\nКод — восемь букв и цифр")
             .arg(mistyped)},
    };
    const QStringList verdicts = VerdictsInTheWindow(tries);
    QCOMPARE(verdicts.size(), qsizetype(tries.size()));
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        QVERIFY2(verdicts[i].startsWith(tries[i].verdict), qPrintable(verdicts[i]));
        QVERIFY2(i == 0 || !verdicts[i].contains(answer), "never the answer");
    }
}

// The student turned the stencil the wrong way before the third position:
// the third part of the text went into the fourth position's holes and the
// fourth into the third's, which is the cryptogram of the text with those two
// parts changed round.
void ClassroomTest::aWrongTurnInAnEncryptionIsNamedInTheWindow() {
    const QJsonObject set =
        CliSet({QStringLiteral("--kind"), QStringLiteral("encrypt"), QStringLiteral("--size"),
                QStringLiteral("3"), QStringLiteral("--count"), QStringLiteral("1"),
                QStringLiteral("--seed"), QStringLiteral("4")});
    const QJsonObject student = set[QStringLiteral("students")].toArray()[0].toObject();
    const QString text = student[QStringLiteral("text")].toString();
    QCOMPARE(text.size(), qsizetype{36});
    const QString turned = text.left(18) + text.mid(27, 9) + text.mid(18, 9);
    QTemporaryDir folder;
    QFile text_file(folder.filePath(QStringLiteral("turned.txt")));
    QVERIFY(text_file.open(QIODevice::WriteOnly));
    text_file.write(turned.toUtf8());
    text_file.close();
    int exit_code = 0;
    const QString encrypted = Run(QStringLiteral(ZILMARIN_CLI),
                                  {QStringLiteral("encrypt"), QStringLiteral("--key"),
                                   student[QStringLiteral("key")].toString(), text_file.fileName()},
                                  &exit_code);
    QCOMPARE(exit_code, 0);
    const QString cryptogram = encrypted.split(u'\n').value(1);
    QCOMPARE(cryptogram.size(), qsizetype{36});
    const QString code = student[QStringLiteral("code")].toString();
    const QStringList verdicts = VerdictsInTheWindow({{code, cryptogram, {}}});
    QCOMPARE(verdicts.value(0),
             QStringLiteral(u"Неверно: перед третьим положением трафарет повернули не в ту "
                            u"сторону, и части текста вписаны в положениях 1, 2, 4, 3."));
}

void ClassroomTest::theSheetsOfASetsFileAreMadeWithoutAWindow() {
    QTemporaryDir folder;
    const QString set_file = folder.filePath(QStringLiteral("set.json"));
    const QString pdf = folder.filePath(QStringLiteral("break.pdf"));
    int exit_code = 0;
    const QString json =
        Run(QStringLiteral(ZILMARIN_CLI),
            {QStringLiteral("worksheet"), QStringLiteral("--kind"), QStringLiteral("break"),
             QStringLiteral("--size"), QStringLiteral("8"), QStringLiteral("--count"),
             QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("5"),
             QStringLiteral("--json"), QStringLiteral("-o"), set_file},
            &exit_code);
    QCOMPARE(exit_code, 0);
    QString errors;
    Run(QStringLiteral(ZILMARIN_PROGRAM), {QStringLiteral("--export-worksheet"), set_file, pdf},
        &exit_code, &errors, true);
    QCOMPARE(exit_code, 0);
    // Two students' pages and the answers: a break exercise has no stencil.
    QCOMPARE(PageCount(pdf), 3);
    QVERIFY(PdfText(pdf).contains(QStringLiteral(u"Известно, что в сообщении есть слово")));
    CheckCells(pdf);

    QFile::remove(pdf);
    Run(QStringLiteral(ZILMARIN_PROGRAM),
        {QStringLiteral("--export-worksheet"), folder.filePath(QStringLiteral("none.json")), pdf},
        &exit_code, &errors, true);
    QCOMPARE(exit_code, 66);
    Run(QStringLiteral(ZILMARIN_PROGRAM), {QStringLiteral("--export-worksheet"), pdf, pdf},
        &exit_code, &errors, true);
    QVERIFY(exit_code == 66 || exit_code == 65);
    QVERIFY(!QFile::exists(pdf));

    // A pipe that no one writes or reads never holds the export; a folder is
    // no input (66), a device that never ends is larger than a set (65).
    const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const std::pair<QStringList, int> refused[] = {
        {{pipe, pdf}, 65},
        {{set_file, pipe}, 73},
        {{folder.path(), pdf}, 66},
        {{QStringLiteral("/dev/zero"), pdf}, 65},
    };
    for (const auto& [files, code] : refused) {
        Run(QStringLiteral(ZILMARIN_PROGRAM),
            QStringList{QStringLiteral("--export-worksheet")} + files, &exit_code, &errors, true);
        QCOMPARE(exit_code, code);
    }
    QVERIFY(errors.contains(QStringLiteral(u"больше 2 МБ")));
    QVERIFY(!QFile::exists(pdf));
}

// Printed through Qt's own print dialog, to a PDF file as a printer would take
// it: the same pages, the board's cells still the stencil's.
void ClassroomTest::printedSheetsAreAtTrueSize() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    const auto form = MakeActiveForm();
    bool printed_to_file = false;
    WhenModal<QDialog>([&](QDialog* dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        TypeOnKeyboard(*dialog, QStringLiteral("8"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        TypeOnKeyboard(*dialog, QStringLiteral("2"));
        PrintNextToFile(pdf, &printed_to_file);
        Click(dialog->findChild<QPushButton*>(QStringLiteral("worksheet_print")));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(printed_to_file, "the print dialog offers no file to print to");
    // Two students' pages, their stencils, the answers.
    QCOMPARE(PageCount(pdf), 5);
    CheckCells(pdf);
}
