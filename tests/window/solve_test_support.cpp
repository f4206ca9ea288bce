#include "tests/window/solve_test_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <random>

#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/window/named_controls.h"
#include "window/solve/solve_command.h"
#include "window/text/text_convert.h"

namespace zilmarin::testing {

QString LettersInNoLanguage(std::size_t length) {
    const QString alphabet = QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя_");
    std::mt19937 random(5);
    QString text;
    while (static_cast<std::size_t>(text.size()) < length) {
        text += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
    }
    return text;
}

Puzzle MakePuzzle(int size, std::u16string text, std::uint64_t seed) {
    const auto random = MakeRandomSource(seed);
    const Stencil stencil = RandomStencil(size, *random);
    return {KeyText(stencil), text, EncryptBlocks(stencil, text)};
}

void Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWindow> handle = window.window()->windowHandle();
    QTest::sendKeyEvent(QTest::Press, handle, key, QString(), modifiers);
    if (handle != nullptr) {
        QTest::sendKeyEvent(QTest::Release, handle, key, QString(), modifiers);
    }
}

void Paste(QWidget* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void AnswerNextWarning(std::shared_ptr<SeenBox> seen, int tries) {
    QTimer::singleShot(10, qApp, [seen, tries] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (tries > 0) {
                AnswerNextWarning(seen, tries - 1);
            }
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->buttons = static_cast<int>(box->buttons().size());
        QTest::keyClick(box, Qt::Key_Enter);
    });
}

QAction* CrackAction(TForm1& form) {
    return form.findChild<QAction*>(QStringLiteral("action_crack_cryptogram"));
}

void PressCrackShortcut(TForm1& form) {
    PressKey(form, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
}

QDialog* OpenSolveDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("solve_dialog") && window->isVisible()) {
            return qobject_cast<QDialog*>(window);
        }
    }
    return nullptr;
}

void StartTheSearch(const QString& known_words, const QString& known_start) {
    QDialog* const dialog = OpenSolveDialog();
    QVERIFY(dialog != nullptr);
    Activate(*dialog);
    const auto type_into = [dialog](const char* name, const QString& text) {
        auto* const field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY(field != nullptr);
        if (!text.isEmpty()) {
            Type(field, text);
        }
    };
    type_into("solve_known_words", known_words);
    type_into("solve_known_start", known_start);
    PressKey(*dialog, Qt::Key_Return);
}

void PressCrackShortcutAndStart(TForm1& form) {
    PressCrackShortcut(form);
    StartTheSearch();
}

QDialog* CrackWithTheMenuAndWait(TForm1& form, int timeout_ms, const QString& known_words) {
    Activate(form);
    QMenuBar* const bar = form.menuBar();
    QMenu* const analysis = form.findChild<QMenu*>(QStringLiteral("menu_analysis"));
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(analysis->menuAction()).center());
    if (!QTest::qWaitFor([analysis] { return analysis->isVisible(); })) {
        return nullptr;
    }
    QTest::mouseClick(analysis, Qt::LeftButton, {},
                      analysis->actionGeometry(CrackAction(form)).center());
    if (!QTest::qWaitFor([] { return OpenSolveDialog() != nullptr; })) {
        return nullptr;
    }
    StartTheSearch(known_words);
    if (!QTest::qWaitFor([&form] { return !SolveUnderWay(form); }, timeout_ms)) {
        return nullptr;
    }
    return OpenSolveDialog();
}

void FillBefore(TForm1& form, const std::u16string& cryptogram) {
    const NamedControls c = FindNamedControls(form);
    Type(c.edit_source_text, QStringLiteral(u"прежний текст"));
    Type(c.edit_key_text, QStringLiteral("1010\n0101"));
    Type(c.edit_kriptogramma_text, ToQString(cryptogram));
}

QPushButton* SolveButton(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QString VerdictShown(QDialog& dialog) {
    const auto* const label = dialog.findChild<QLabel*>(QStringLiteral("solve_verdict"));
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

QString TextShown(QDialog& dialog) {
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("solve_best_text"))->toPlainText();
}

QColor TextColourAt(QDialog& dialog, int position) {
    auto* const text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("solve_best_text"));
    QTextCursor cursor(text->document());
    // The format of a character is the one a cursor just after it reports.
    cursor.setPosition(position + 1);
    const QBrush brush = cursor.charFormat().foreground();
    return brush.style() == Qt::NoBrush ? text->palette().color(QPalette::Text) : brush.color();
}

Fields Snapshot(TForm1& form) {
    const NamedControls c = FindNamedControls(form);
    Fields fields;
    fields.key = c.edit_key_text->Text();
    fields.kriptogramma = c.edit_kriptogramma_text->Text();
    fields.source = c.edit_source_text->Text();
    fields.key_caption = c.Label_key_text->text();
    fields.kriptogramma_caption = c.Label_kriptogramma_text->text();
    fields.source_caption = c.label_source_text->text();
    fields.size_caption = c.label_table_width->text();
    fields.size = c.settings_table_width->value();
    const Board& board = form.TableModel();
    fields.columns = board.ColumnCount();
    fields.rows = board.RowCount();
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 30; ++column) {
            fields.board += board.Cell(column, row) + u'|';
        }
    }
    return fields;
}

void VerifyUnlocked(TForm1& form) {
    const NamedControls c = FindNamedControls(form);
    QVERIFY(c.Button1->isEnabled());
    QVERIFY(c.Button2->isEnabled());
    QVERIFY(c.settings_table_width->isEnabled());
    QVERIFY(CrackAction(form)->isEnabled());
    QVERIFY(form.findChild<QAction*>(QStringLiteral("action_open_text"))->isEnabled());
}

void FillForALongSolve(TForm1& form, int size, int blocks) {
    const NamedControls c = FindNamedControls(form);
    Type(c.edit_source_text, QStringLiteral(u"прежний текст"));
    Type(c.edit_key_text, QStringLiteral("1010\n0101"));
    const std::size_t length = static_cast<std::size_t>(blocks) * BlockLength(size);
    Paste(c.edit_kriptogramma_text, LettersInNoLanguage(length));
    QCOMPARE(static_cast<std::size_t>(c.edit_kriptogramma_text->Text().size()), length);
}

bool BoardShowsAStencil(TForm1& form, int size) {
    const Board& board = form.TableModel();
    if (board.ColumnCount() != 2 * size || board.RowCount() != 2 * size) {
        return false;
    }
    for (int row = 0; row < 2 * size; ++row) {
        for (int column = 0; column < 2 * size; ++column) {
            const std::u16string& cell = board.Cell(column, row);
            if (!cell.empty() && cell != u"███") {
                return false;
            }
        }
    }
    const KeyReading reading = ParseKey(ReadKey(board));
    return reading.stencil && !FindOrbitFault(*reading.stencil);
}

QImage BoardOnScreen(BoardGrid& grid) {
    QWidget* const top = grid.window();
    const QPoint origin = grid.viewport()->mapTo(top, QPoint(0, 0));
    return top->windowHandle()
        ->screen()
        ->grabWindow(top->winId(), origin.x(), origin.y(), grid.viewport()->width(),
                     grid.viewport()->height())
        .toImage();
}

int PixelsUnlike(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) != colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace zilmarin::testing
