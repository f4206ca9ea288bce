// Анализ → Взломать криптограмму…, driven as a person drives it: the menu or its
// shortcut, typing and pasting into the fields, the dialog's buttons, Enter and Esc.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include "analysis/language/model_files.h"

#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/window/named_controls.h"
#include "tests/window/solve_test.h"
#include "tests/window/solve_test_support.h"
#include "window/solve/solve_command.h"
#include "window/solve/solve_dialog.h"
#include "window/text/text_convert.h"

namespace zilmarin::testing {
namespace {

// Four blocks of N = 15 in no language: the search never settles, and tries
// every size that fills them before it gives up, many seconds after any of
// these tests has stopped it. (A real text of N = 15 is broken in under a second.)
constexpr int kLongSize = 15;
constexpr int kLongBlocks = 4;
constexpr int kSolveTimeoutMs = 240000;
// Loose: the worker stops within hundredths of a second, but CI is loaded.
constexpr qint64 kPromptlyMs = 5000;

}  // namespace

void SolveTest::boardShowsTheBestStencilWhileSolving() {
    const auto form = MakeForm();
    FillForALongSolve(*form, kLongSize, kLongBlocks);
    Activate(*form);
    PressCrackShortcutAndStart(*form);
    QVERIFY(SolveUnderWay(*form));
    QTRY_VERIFY_WITH_TIMEOUT(BoardShowsAStencil(*form, kLongSize), kSolveTimeoutMs);

    // The grid has painted it: a covered cell in view shows its mark, a hole none.
    const NamedControls c = FindNamedControls(*form);
    const QImage screen = BoardOnScreen(*c.table_block);
    const QRgb background = c.table_block->palette().color(QPalette::Base).rgb();
    std::optional<QRect> covered, hole;
    const GridSelection selected = c.table_block->Selection();
    for (int row = 1; row < 8; ++row) {
        for (int column = 1; column < 12; ++column) {
            const bool in_selection = column >= selected.left && column <= selected.right &&
                                      row >= selected.top && row <= selected.bottom;
            const QRect cell = c.table_block->CellRect(column, row);
            if (!in_selection && c.table_block->viewport()->rect().contains(cell)) {
                (form->TableModel().Cell(column, row).empty() ? hole : covered) = cell;
            }
        }
    }
    QVERIFY(covered && hole);
    QVERIFY(PixelsUnlike(screen, *covered, background) > 0);
    QCOMPARE(PixelsUnlike(screen, *hole, background), 0);

    // The dialog follows: the best text so far, and the time going on.
    QDialog* const dialog = OpenSolveDialog();
    QVERIFY(dialog != nullptr);
    auto* const best = dialog->findChild<QPlainTextEdit*>(QStringLiteral("solve_best_text"));
    QTRY_VERIFY(!best->toPlainText().isEmpty());
    auto* const elapsed = dialog->findChild<QLabel*>(QStringLiteral("solve_elapsed"));
    const QString before = elapsed->text();
    QTRY_VERIFY(elapsed->text() != before);
    QVERIFY(!c.Button1->isEnabled());
    QVERIFY(!c.Button2->isEnabled());
    QVERIFY(!c.settings_table_width->isEnabled());
    QVERIFY(!CrackAction(*form)->isEnabled());
    QVERIFY(c.settings_animation_speed->isEnabled());
}

void SolveTest::cancelLeavesEverythingAsItWas_data() {
    QTest::addColumn<bool>("by_escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void SolveTest::cancelLeavesEverythingAsItWas() {
    QFETCH(bool, by_escape);
    const auto form = MakeForm();
    FillForALongSolve(*form, kLongSize, kLongBlocks);
    const Fields before = Snapshot(*form);
    Activate(*form);
    PressCrackShortcutAndStart(*form);
    QTRY_VERIFY_WITH_TIMEOUT(BoardShowsAStencil(*form, kLongSize), kSolveTimeoutMs);
    QDialog* const dialog = OpenSolveDialog();
    QVERIFY(dialog != nullptr);

    QElapsedTimer clock;
    clock.start();
    if (by_escape) {
        Activate(*dialog);
        PressKey(*dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("solve_cancel")),
                          Qt::LeftButton);
    }
    // The worker is stopped and gone once the click has been handled.
    QVERIFY(!SolveUnderWay(*form));
    QVERIFY2(clock.elapsed() < kPromptlyMs, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);
    VerifyUnlocked(*form);
    // Nothing of the cancelled solve comes in later.
    QTest::qWait(500);
    QVERIFY(Snapshot(*form) == before);
}

void SolveTest::closingTheWindowDuringASolveEndsItPromptly_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

void SolveTest::closingTheWindowDuringASolveEndsItPromptly() {
    QFETCH(bool, destroy);
    auto form = MakeForm();
    FillForALongSolve(*form, kLongSize, kLongBlocks);
    const Fields before = Snapshot(*form);
    Activate(*form);
    PressCrackShortcutAndStart(*form);
    QTRY_VERIFY_WITH_TIMEOUT(BoardShowsAStencil(*form, kLongSize), kSolveTimeoutMs);

    QElapsedTimer clock;
    clock.start();
    if (destroy) {
        form.reset();
    } else {
        form->close();
    }
    QVERIFY2(clock.elapsed() < kPromptlyMs, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(OpenSolveDialog() == nullptr);
    if (!destroy) {
        QVERIFY(!form->isVisible());
        QVERIFY(!SolveUnderWay(*form));
        QVERIFY(Snapshot(*form) == before);
    }
}

void SolveTest::badInputGetsAWarningAndChangesNothing_data() {
    QTest::addColumn<QString>("kriptogramma");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << QString()
                           << QStringLiteral(
                                  u"Ошибка! Поле \"Криптограмма\" пустое.\n"
                                  u"Введите текст криптограммы");
    QTest::newRow("19 characters")
        << QStringLiteral(u"ПРИВЕТ,_КАК_ДЕЛА!!!") << QString()
        << QStringLiteral(
               u"Ошибка! Криптограмма неверной длины (19): на 3 длиннее ближайших целых блоков "
               u"(16).\n"
               u"Взломать можно целые блоки решётки со стороной от 4 до 30, без одного-двух "
               u"знаков или с одним-двумя лишними: по 4N² знаков "
               u"при чётной стороне 2N (16, 36, 64, …), по S² или S² − 1 при нечётной S (25 "
               u"или 24, 49 или 48, …)");
    QTest::newRow("typed break counts two")
        << QStringLiteral(u"ПРИВЕТ,_КАК_ДЕЛАМ\n") << QString()
        << QStringLiteral(
               u"Ошибка! Криптограмма неверной длины (19): на 3 длиннее ближайших целых блоков "
               u"(16).\n"
               u"Взломать можно целые блоки решётки со стороной от 4 до 30, без одного-двух "
               u"знаков или с одним-двумя лишними: по 4N² знаков "
               u"при чётной стороне 2N (16, 36, 64, …), по S² или S² − 1 при нечётной S (25 "
               u"или 24, 49 или 48, …)");
    QTest::newRow("model unusable")
        << QStringLiteral(u"ПРИВЕТ,_КАК_ДЕЛА") << QStringLiteral("not a model")
        << QStringLiteral(
               u"Ошибка! Файл «%1» — не языковая модель.\n"
               u"Установите программу заново или укажите папку моделей в "
               u"ZILMARIN_MODEL_DIR");
    // A pipe froze the window the moment the solve was asked for, waiting for
    // a writer.
    QTest::newRow("model a pipe")
        << QStringLiteral(u"ПРИВЕТ,_КАК_ДЕЛА") << QStringLiteral("pipe")
        << QStringLiteral(
               u"Ошибка! «%1» — не обычный файл (папка, канал или устройство), а языковая "
               u"модель читается только из файла.\n"
               u"Укажите папку моделей в ZILMARIN_MODEL_DIR");
}

void SolveTest::badInputGetsAWarningAndChangesNothing() {
    QFETCH(QString, kriptogramma);
    QFETCH(QString, model);
    QFETCH(QString, message);
    QTemporaryDir models;
    if (!model.isEmpty()) {
        // The models folder holds a Russian model that is no model; the
        // warning names it.
        const QString path = models.filePath(QStringLiteral("ru.ngrams"));
        message = message.arg(path);
        if (model == QStringLiteral("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a model");
            file.close();
        }
        qputenv("ZILMARIN_MODEL_DIR", QFile::encodeName(models.path()));
    }
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    Type(c.edit_source_text, QStringLiteral(u"прежний текст"));
    Type(c.edit_kriptogramma_text, kriptogramma);
    const Fields before = Snapshot(*form);

    Activate(*form);
    const auto seen = std::make_shared<SeenBox>();
    AnswerNextWarning(seen);
    PressCrackShortcut(*form);
    qunsetenv("ZILMARIN_MODEL_DIR");
    QCOMPARE(seen->title, QStringLiteral("Warning"));
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->buttons, 1);
    QVERIFY(!SolveUnderWay(*form));
    QVERIFY(OpenSolveDialog() == nullptr);
    QVERIFY(Snapshot(*form) == before);
    VerifyUnlocked(*form);
}

// The models were mapped, and a model shortened in place while a solve ran
// ended the window with SIGBUS, and the user's fields with it. Now the search
// goes on with the models it read, and the fields stay as they were.
void SolveTest::modelsCutShortDuringASolveLeaveTheWindowWhole() {
    QTemporaryDir models;
    const std::vector<std::filesystem::path> folders = analysis::ModelSearchFolders();
    const auto built = std::find_if(folders.begin(), folders.end(), [](const auto& folder) {
        return std::filesystem::exists(folder / "ru.ngrams");
    });
    QVERIFY(built != folders.end());
    std::vector<std::filesystem::path> copies;
    for (const auto& file : std::filesystem::directory_iterator(*built)) {
        copies.push_back(std::filesystem::path(models.path().toStdString()) /
                         file.path().filename());
        std::filesystem::copy_file(file.path(), copies.back());
    }
    qputenv("ZILMARIN_MODEL_DIR", QFile::encodeName(models.path()));
    const auto form = MakeForm();
    FillForALongSolve(*form, kLongSize, kLongBlocks);
    const Fields before = Snapshot(*form);
    Activate(*form);
    PressCrackShortcutAndStart(*form);
    qunsetenv("ZILMARIN_MODEL_DIR");
    QTRY_VERIFY_WITH_TIMEOUT(BoardShowsAStencil(*form, kLongSize), kSolveTimeoutMs);
    for (const std::filesystem::path& copy : copies) {
        std::filesystem::resize_file(copy, 0);
    }

    // The search reads its quadgrams at every move: a second of it is long
    // enough for any reach into the cut files.
    QDialog* const dialog = OpenSolveDialog();
    QVERIFY(dialog != nullptr);
    auto* const elapsed = dialog->findChild<QLabel*>(QStringLiteral("solve_elapsed"));
    const QString shown = elapsed->text();
    QTRY_VERIFY(elapsed->text() != shown);
    QTest::qWait(1000);
    QVERIFY(SolveUnderWay(*form));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("solve_cancel")),
                      Qt::LeftButton);
    QVERIFY(!SolveUnderWay(*form));
    QVERIFY(Snapshot(*form) == before);
}

}  // namespace zilmarin::testing

QTEST_MAIN(zilmarin::testing::SolveTest)
