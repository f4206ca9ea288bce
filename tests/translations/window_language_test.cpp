// The window's language: which one the environment and the command line choose,
// and the texts the window then shows.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <array>
#include <map>
#include <optional>

#include "tests/translations/language_test_support.h"
#include "tests/translations/window_language_test.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/user_input.h"
#include "tests/window/window_test_support.h"
#include "window/solve/solve_dialog.h"
#include "window/text/interface_language.h"

using namespace zilmarin;
using namespace zilmarin::testing;

void WindowLanguageTest::languageFollowsTheCommandLineThenTheEnvironment_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<InterfaceLanguage>("expected");
    const auto ru = InterfaceLanguage::kRussian;
    const auto en = InterfaceLanguage::kEnglish;
    const QStringList none;
    QTest::newRow("nothing set") << Environment{} << none << ru;
    QTest::newRow("LANG=C") << Environment{{"LANG", "C"}} << none << ru;
    QTest::newRow("LC_ALL=POSIX") << Environment{{"LC_ALL", "POSIX"}} << none << ru;
    QTest::newRow("LANG=C.UTF-8") << Environment{{"LANG", "C.UTF-8"}} << none << ru;
    QTest::newRow("German") << Environment{{"LANG", "de_DE.UTF-8"}} << none << ru;
    QTest::newRow("LANG=en_US.UTF-8") << Environment{{"LANG", "en_US.UTF-8"}} << none << en;
    QTest::newRow("LANG=en") << Environment{{"LANG", "en"}} << none << en;
    QTest::newRow("not English, only like it") << Environment{{"LANG", "eo.UTF-8"}} << none << ru;
    QTest::newRow("LANGUAGE's first entry")
        << Environment{{"LANGUAGE", "en_GB:ru"}, {"LANG", "ru_RU.UTF-8"}} << none << en;
    QTest::newRow("LANGUAGE over LANG")
        << Environment{{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}} << none << ru;
    QTest::newRow("empty LANGUAGE is unset")
        << Environment{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}} << none << en;
    QTest::newRow("LC_ALL over LANG")
        << Environment{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}} << none << en;
    QTest::newRow("LC_MESSAGES over LANG")
        << Environment{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}} << none << ru;
    QTest::newRow("--lang en under C")
        << Environment{{"LANG", "C"}} << QStringList{QStringLiteral("--lang"), QStringLiteral("en")}
        << en;
    QTest::newRow("--lang ru under English")
        << Environment{{"LANGUAGE", "en"}}
        << QStringList{QStringLiteral("--lang"), QStringLiteral("ru")} << ru;
    QTest::newRow("--lang=en") << Environment{} << QStringList{QStringLiteral("--lang=en")} << en;
}

void WindowLanguageTest::languageFollowsTheCommandLineThenTheEnvironment() {
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(InterfaceLanguage, expected);
    const LanguageEnvironment set(environment);
    arguments.prepend(QStringLiteral("zilmarin"));
    QCOMPARE(ChosenInterfaceLanguage(arguments), expected);
}

void WindowLanguageTest::windowShowsTheChosenLanguage_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("expected");  // in the order of the controls below
    // The notice's tip says what a click opens: the maker's site, or help without one.
    const bool site = !QStringLiteral(ZILMARIN_MAKER_ADDRESS).isEmpty();
    QTest::newRow("LANG=C") << Environment{{"LANG", "C"}}
                            << QStringList{QStringLiteral(u"Зильмарин"),
                                           QStringLiteral(u"Шифратор «Зильмарин»"),
                                           QStringLiteral(u"Шифровать"),
                                           QStringLiteral(u"Расшифровать"),
                                           QStringLiteral(u"Размерность малой решётки (5)"),
                                           QStringLiteral(u"Скорость анимации (93)"),
                                           QStringLiteral(u"Исходный текст (0 из 100)"),
                                           QStringLiteral(u"Ключ криптограммы (0)"),
                                           QStringLiteral(u"Криптограмма (0)"),
                                           QStringLiteral(u"Ключ криптограммы"),
                                           site ? QStringLiteral(u"Перейти на сайт разработчика")
                                                : QStringLiteral(u"Справка — F1")};
    QTest::newRow("LANG=en_US.UTF-8")
        << Environment{{"LANG", "en_US.UTF-8"}}
        << QStringList{
               QStringLiteral(u"Зильмарин"),
               QStringLiteral("Zilmarin Cipher"),
               QStringLiteral("Encrypt"),
               QStringLiteral("Decrypt"),
               QStringLiteral("Small grille size (5)"),
               QStringLiteral("Animation speed (93)"),
               QStringLiteral("Source text (0 of 100)"),
               QStringLiteral("Cryptogram key (0)"),
               QStringLiteral("Cryptogram (0)"),
               QStringLiteral("Cryptogram key"),
               site ? QStringLiteral(u"Go to the maker’s website") : QStringLiteral(u"Help — F1")};
}

void WindowLanguageTest::windowShowsTheChosenLanguage() {
    QFETCH(Environment, environment);
    QFETCH(QStringList, expected);
    const auto translation = StartUpIn(environment);
    const auto form = MakeForm();
    const auto c = FindNamedControls(*form);
    const QStringList shown{form->windowTitle(),
                            c.Label1->text(),
                            c.Button1->text(),
                            c.Button2->text(),
                            c.label_table_width->text(),
                            c.label_animation_speed->text(),
                            c.label_source_text->text(),
                            c.Label_key_text->text(),
                            c.Label_kriptogramma_text->text(),
                            c.edit_key_text->accessibleName(),
                            c.Image_author_copyright->toolTip()};
    QCOMPARE(shown, expected);
}

void WindowLanguageTest::englishWarningsKeepTheirNumbers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kriptogramma");
    QTest::addColumn<QString>("message");
    QTest::newRow("key of 17") << QString(17, u'1') << QString(20, u'x')
                               << QStringLiteral(
                                      u"Error! The cryptogram key has a wrong length (17).\n"
                                      u"The key must be 4N² long with N from 2 to 15: 16, 36, "
                                      u"64, …, 900");
    QTest::newRow("short cryptogram")
        << QString(16, u'0') << QString(10, u'x')
        << QStringLiteral(
               "Error! The cryptogram is shorter than the key (10 of 16).\n"
               "Enter the whole cryptogram");
}

void WindowLanguageTest::englishWarningsKeepTheirNumbers() {
    QFETCH(QString, key);
    QFETCH(QString, kriptogramma);
    QFETCH(QString, message);
    const auto translation = StartUpIn({{"LANG", "en_US.UTF-8"}});
    QVERIFY(translation != nullptr);
    const auto form = MakeForm();
    const auto c = FindNamedControls(*form);
    c.edit_key_text->SetText(key);
    c.edit_kriptogramma_text->SetText(kriptogramma);

    const auto seen = CloseNextBox(CloseBy::kOkButton);
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(seen->title, QStringLiteral("Warning"));
    QCOMPARE(Shown(seen->text), message);
    QCOMPARE(c.edit_kriptogramma_text->Text(), kriptogramma);
}

void WindowLanguageTest::qtDialogsSpeakTheChosenLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("cell");  // the cell size offered, 10 mm
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("look_in");
    QTest::addColumn<QString>("file_name");
    QTest::newRow("Russian") << InterfaceLanguage::kRussian << QStringLiteral("10,0")
                             << QStringLiteral(u"Отмена") << QStringLiteral(u"Перейти к:")
                             << QStringLiteral(u"&Имя файла:");
    QTest::newRow("English") << InterfaceLanguage::kEnglish << QStringLiteral("10.0")
                             << QStringLiteral("Cancel") << QStringLiteral("Look in:")
                             << QStringLiteral("File &name:");
}

// Qt's own dialogs, opened by the export command's keys, in the program's
// language: Qt's translation comes with the test set-up, so a missing one fails.
void WindowLanguageTest::qtDialogsSpeakTheChosenLanguage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, cell);
    QFETCH(QString, cancel);
    QFETCH(QString, look_in);
    QFETCH(QString, file_name);
    const StartedIn started(language);
    if (language == InterfaceLanguage::kRussian) {
        QVERIFY2(started.Installed().qt != nullptr, "no Russian translation of Qt's own texts");
    }
    const auto form = MakeActiveForm();
    FindNamedControls(*form).edit_key_text->SetText(QStringLiteral("1000000101010000"));

    QStringList input_dialog;
    QStringList file_dialog;
    WhenModal<QInputDialog>([&](QInputDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        auto* spin = dialog->findChild<QDoubleSpinBox*>();
        if (buttons != nullptr && spin != nullptr) {
            input_dialog = {spin->text(), buttons->button(QDialogButtonBox::Cancel)->text()};
        }
        WhenModal<QFileDialog>([&](QFileDialog* files) {
            auto* files_buttons = files->findChild<QDialogButtonBox*>();
            auto* look_in_label = files->findChild<QLabel*>(QStringLiteral("lookInLabel"));
            auto* name_label = files->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
            if (files_buttons != nullptr && look_in_label != nullptr && name_label != nullptr) {
                file_dialog = {files_buttons->button(QDialogButtonBox::Cancel)->text(),
                               look_in_label->text(), name_label->text()};
            }
            QTest::keyClick(files->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    PressKey(*form, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(input_dialog, (QStringList{cell, cancel}));
    QCOMPARE(file_dialog, (QStringList{cancel, look_in, file_name}));
}

void WindowLanguageTest::fileListSpeaksTheChosenLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("file");  // name and size
    QTest::addColumn<QString>("date");  // 5 March 2026, 14:07
    QTest::addColumn<QString>("folder_type");
    QTest::newRow("Russian") << InterfaceLanguage::kRussian
                             << QStringLiteral(u"двенадцать.txt|12 байты")
                             << QStringLiteral("05.03.2026 14:07") << QStringLiteral(u"Папка");
    QTest::newRow("English") << InterfaceLanguage::kEnglish
                             << QStringLiteral(u"двенадцать.txt|12 bytes")
                             << QStringLiteral("3/5/26 2:07 PM") << QStringLiteral("Folder");
}

// The list of files in the open dialog, read as a person reads its detailed
// view: sizes, dates and folders in the window's language, where Qt would take
// them from the system's locale whatever the window speaks.
void WindowLanguageTest::fileListSpeaksTheChosenLanguage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, file);
    QFETCH(QString, date);
    QFETCH(QString, folder_type);
    const StartedIn started(language);
    QTemporaryDir folder;
    const QString file_path = folder.filePath(QStringLiteral(u"двенадцать.txt"));
    {
        QFile written(file_path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write("twelve bytes");
        QVERIFY(written.flush());  // written before it is dated, not after
        QVERIFY(written.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                    QFileDevice::FileModificationTime));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(u"папка")));
    const auto form = MakeActiveForm();

    QStringList rows;  // name|size|type|date
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(folder.path());
        QTest::keyClick(name, Qt::Key_Return);  // into the folder
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* model = details->model();
        // Whatever the wait gives, the rows are read: their count is checked below.
        (void)QTest::qWaitFor([&] { return model->rowCount(details->rootIndex()) == 2; }, 5000);
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column) {
                cells << model->index(row, column, details->rootIndex()).data().toString();
            }
            rows.append(cells.join(u'|'));
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(rows.size(), 2);
    rows.sort();
    QCOMPARE(rows.at(0).section(u'|', 0, 1), file);
    QCOMPARE(rows.at(0).section(u'|', 3), date);
    QCOMPARE(rows.at(1).section(u'|', 0, 0), QStringLiteral(u"папка"));
    QCOMPARE(rows.at(1).section(u'|', 2, 2), folder_type);
}

void WindowLanguageTest::solveDialogWritesNumbersAsTheLanguageDoes_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("elapsed");  // a pattern
    QTest::addColumn<QString>("best");
    QTest::newRow("Russian") << InterfaceLanguage::kRussian
                             << QStringLiteral(u"^Прошло \\d+,\\d с, осталось не больше \\d+ с$")
                             << QStringLiteral(u"Лучший текст на сейчас (найден на 2,5 с):");
    QTest::newRow("English") << InterfaceLanguage::kEnglish
                             << QStringLiteral("^\\d+\\.\\d s elapsed, at most \\d+ s left$")
                             << QStringLiteral("Best text so far (found at 2.5 s):");
}

void WindowLanguageTest::solveDialogWritesNumbersAsTheLanguageDoes() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, elapsed);
    QFETCH(QString, best);
    const StartedIn started(language);
    SolveDialog dialog;
    dialog.BeginSearch(120);
    dialog.ShowBest(QStringLiteral("ABCD"), 2.5);
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        shown.append(label->text());
    }
    const QString first = dialog.findChild<QLabel*>(QStringLiteral("solve_elapsed"))->text();
    QVERIFY2(QRegularExpression(elapsed).match(first).hasMatch(), qPrintable(first));
    QVERIFY2(shown.contains(best), qPrintable(shown.join(u'|')));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    WindowLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}
