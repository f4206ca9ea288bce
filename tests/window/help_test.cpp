// Справка: the illustrated page in a text browser, and the box about the program.
#include <QApplication>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/window/modal_dialogs.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
using zilmarin::testing::ClickMenuCommand;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::PressKey;
using zilmarin::testing::WhenModal;

void HelpTest::f1OpensTheIllustratedPage() {
    const auto form = MakeActiveForm();
    PressKey(*form, Qt::Key_F1);
    auto* help = form->findChild<QWidget*>(QStringLiteral("help_window"));
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral(u"Как работает поворотная решётка"));
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("help_browser"));
    QVERIFY(browser != nullptr);

    // The page's parts, as the help is to cover them.
    const QString text = browser->toPlainText();
    for (const QString& part :
         {QStringLiteral(u"Доска"), QStringLiteral(u"Орбиты"), QStringLiteral(u"Трафарет"),
          QStringLiteral(u"Четыре поворота"), QStringLiteral(u"Ключ"), QStringLiteral(u"Пределы"),
          QStringLiteral(u"Почему решётка слаба"), QStringLiteral(u"«Анализ»"),
          QStringLiteral("1000000101010000")}) {
        QVERIFY2(text.contains(part), qPrintable(part));
    }
    // Every picture the page shows is there to show, and says what it shows.
    QTextDocument* const document = browser->document();
    int pictures = 0;
    QMap<QString, QString> aloud;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                const QVariant image = document->resource(QTextDocument::ImageResource, QUrl(name));
                QVERIFY2(!image.value<QImage>().isNull(), qPrintable(name));
                aloud[name] = format.property(QTextFormat::ImageAltText).toString();
                ++pictures;
            }
        }
    }
    QCOMPARE(pictures, 6);
    // The worked example by hand: orbit k's four cells carry k, the first
    // quarter numbered by rows and turned clockwise; the key's holes; the board
    // after the first pass and after the fourth, the cryptogram by rows.
    QCOMPARE(aloud[QStringLiteral("zilmarin:orbits")],
             QStringLiteral(u"Номера орбит на доске 4 × 4, по строкам: "
                            u"1 2 3 1; 3 4 4 2; 2 4 4 3; 1 3 2 1"));
    QCOMPARE(aloud[QStringLiteral("zilmarin:stencil")],
             QStringLiteral(u"Трафарет 4 × 4, по строкам (○ — отверстие, · — закрытая клетка): "
                            u"○ · · ·; · · · ○; · ○ · ○; · · · ·"));
    QCOMPARE(aloud[QStringLiteral("zilmarin:pass1")],
             QStringLiteral(u"Доска после положения 1, по строкам (· — пустая клетка): "
                            u"A · · ·; · · · B; · C · D; · · · ·"));
    QCOMPARE(aloud[QStringLiteral("zilmarin:pass4")],
             QStringLiteral(u"Доска после положения 4, по строкам (· — пустая клетка): "
                            u"A M N E; I F J B; K C O D; P G H L"));

    // A second F1 brings the same page back.
    help->close();
    zilmarin::testing::Activate(*form);
    PressKey(*form, Qt::Key_F1);
    QCOMPARE(form->findChildren<QTextBrowser*>().size(), 1);
    QVERIFY(help->isVisible());
}

void HelpTest::aboutBoxFromTheMenu() {
    const auto form = MakeActiveForm();
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ClickMenuCommand(*form->menuBar(), *form->Menus().help, *form->Menus().about);
    QVERIFY2(shown.contains(u"Зильмарин") && shown.contains(u"Версия 3"), qPrintable(shown));
    QVERIFY2(shown.contains(u"GNU GPL версии 3 или любой более поздней"), qPrintable(shown));
}

// Until the project has an address of its own, the maker's notice leads to the
// program's help, and no made-up address reaches a user.
void HelpTest::theMakersNoticeOpensTheHelp() {
    const auto form = MakeActiveForm();
    auto* const notice = form->findChild<QWidget*>(QStringLiteral("Image_author_copyright"));
    QTest::mouseClick(notice, Qt::LeftButton, {}, notice->rect().center());
    auto* help = form->findChild<QWidget*>(QStringLiteral("help_window"));
    QVERIFY(help != nullptr && help->isVisible());
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    zilmarin::testing::Activate(*form);
    ClickMenuCommand(*form->menuBar(), *form->Menus().help, *form->Menus().about);
    QVERIFY2(!shown.contains(u"example") && !shown.contains(u"href"), qPrintable(shown));
}

void HelpTest::escapeClosesThePage() {
    const auto form = MakeActiveForm();
    PressKey(*form, Qt::Key_F1);
    auto* help = form->findChild<QWidget*>(QStringLiteral("help_window"));
    QVERIFY(help != nullptr && help->isVisible());
    zilmarin::testing::Activate(*help);
    // The keyboard is on the page's text, where a reader scrolls.
    QCOMPARE(QApplication::focusWidget(), help->findChild<QTextBrowser*>());
    PressKey(*help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(form->isVisible());
}

namespace {
QString StandardOutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("(failed)");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
}  // namespace

// One version, set where the program is built, in the window's --version, the
// command-line tool's, the about box and the help page alike.
void HelpTest::everyFrontEndTellsTheSameVersion() {
    QCOMPARE(StandardOutputOf(QStringLiteral(ZILMARIN_PROGRAM), {QStringLiteral("--version")}),
             QStringLiteral("zilmarin 3\n"));
    QCOMPARE(StandardOutputOf(QStringLiteral(ZILMARIN_CLI), {QStringLiteral("--version")}),
             QStringLiteral("zilmarin-cli 3\n"));
    // Written where it cannot be, the help or the version is a failure (74).
    for (const char* option : {"--help", "--version"}) {
        QProcess program;
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(ZILMARIN_PROGRAM), {QString::fromLatin1(option)});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 74);
        QVERIFY(program.readAllStandardError().contains("No space left on device"));
    }

    const auto form = MakeActiveForm();
    PressKey(*form, Qt::Key_F1);
    auto* browser = form->findChild<QTextBrowser*>(QStringLiteral("help_browser"));
    QVERIFY(browser != nullptr);
    const QStringList page = browser->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(page.last(), QStringLiteral(u"Зильмарин, версия 3"));
}
