// What a file, a teacher's sentence or a paste may hold, in the real window: a
// name with markup or controls is shown as it is written, a sentence of a
// megabyte is quoted short, in a box that stays on the screen, and a long line
// pasted into a field reads back whole however it is edited.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "tests/window/file_test_support.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::PressKey;
using zilmarin::testing::RunFileCommand;
using zilmarin::testing::WhenModal;
using zilmarin::testing::WriteBytes;

namespace {
// What a warning box showed, and where.
struct ShownBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QRect screen;
};

std::shared_ptr<ShownBox> RecordNextBox() {
    auto seen = std::make_shared<ShownBox>();
    WhenModal<QMessageBox>([seen](QMessageBox* box) {
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen->text = label != nullptr ? label->text() : QString();
        seen->format = label != nullptr ? label->textFormat() : Qt::AutoText;
        seen->frame = box->frameGeometry();
        seen->screen = box->screen()->availableGeometry();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    return seen;
}
}  // namespace

void HostileTextTest::aFileNameIsShownAsWrittenNotAsMarkup() {
    QTemporaryDir folder;
    const QString path =
        folder.filePath(QStringLiteral(u"<b><u>BOLD<font color=red size=7>RED\x1b[2J.dat"));
    WriteBytes(path, "abc\xC3(def\n");  // refused: not UTF-8
    const auto form = MakeActiveForm();
    zilmarin::testing::AnswerFileDialog(path);
    const auto seen = RecordNextBox();
    zilmarin::testing::Activate(*form);
    PressKey(*form, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(seen->format, Qt::PlainText);
    QCOMPARE(seen->text, QStringLiteral(u"Ошибка! Файл «%1/<b><u>BOLD<font color=red "
                                        u"size=7>RED\\x1b[2J.dat» — не текст в кодировке "
                                        u"UTF-8.\nНеверный байт на смещении 3")
                             .arg(folder.path()));
}

void HostileTextTest::aMegabyteSentenceIsQuotedShortInABoxOnTheScreen() {
    QTemporaryDir folder;
    const QString sentences = folder.filePath(QStringLiteral("sentences.txt"));
    // As long a line as a sentences file may hold (a file is read up to 1 MB).
    WriteBytes(sentences, "Short one.\n" + QByteArray(1000000, 'w') + "\n");
    const QString pdf = folder.filePath(QStringLiteral("class.pdf"));
    const auto form = MakeActiveForm();
    std::shared_ptr<ShownBox> seen;
    WhenModal<QDialog>([&](QDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("worksheet_sentences_file"));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, sentences);
        zilmarin::testing::AnswerFileDialog(pdf);
        seen = RecordNextBox();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("worksheet_pdf")),
                          Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);

    QVERIFY(seen != nullptr);
    const QString excerpt = QString(240, u'w') + u'…' + QString(40, u'w');
    QVERIFY2(seen->text.startsWith(QStringLiteral(u"Ошибка! Предложение 2 («") + excerpt +
                                   QStringLiteral(u"»)")),
             qPrintable(seen->text.left(300)));
    QVERIFY2(seen->text.contains(QStringLiteral(u"в нём 1000000 знаков")),
             qPrintable(seen->text.right(200)));
    QVERIFY2(seen->screen.contains(seen->frame), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                                .arg(seen->frame.x())
                                                                .arg(seen->frame.y())
                                                                .arg(seen->frame.width())
                                                                .arg(seen->frame.height())));
    QVERIFY(!QFile::exists(pdf));
}

void HostileTextTest::aLongPastedLineReadsBackWholeThroughEveryEdit() {
    const auto form = MakeActiveForm();
    const auto c = FindNamedControls(*form);
    auto* const field = c.edit_kriptogramma_text;
    field->setFocus(Qt::MouseFocusReason);
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                           const QString& text = {}) { PressKey(*form, key, modifiers, text); };
    const QString a(16383, u'a');

    // 16 387 letters on one line, then the caret four letters back, before the b.
    QApplication::clipboard()->setText(a + QStringLiteral("bxyz"));
    press(Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Left);
    }
    press(Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q"));
    QCOMPARE(field->Text(), a + QStringLiteral("Qbxyz"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_R, Qt::NoModifier, QStringLiteral("R"));
    QCOMPARE(field->Text(), a + QStringLiteral("QbxRyz"));
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Backspace);
    QCOMPARE(field->Text(), a + QStringLiteral("QxRyz"));
    press(Qt::Key_Delete);
    QCOMPARE(field->Text(), a + QStringLiteral("QRyz"));
    press(Qt::Key_End);
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    press(Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
    QCOMPARE(field->Text(), a + QStringLiteral("QRyz\r\nw"));
    QCOMPARE(c.Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (16390)"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), a + QStringLiteral("QRyz\nw"));

    // The breaks a paste makes are the widget's own: CR LF, CR, LF, U+2029 and
    // the frame marks; U+2028 stays a character. Undo and redo bring back the
    // same text.
    const QString breaks = QStringLiteral(u"a\rb\r\nc\nd\u2029e\u2028f\uFDD0g");
    QPlainTextEdit library_field;
    library_field.setPlainText(breaks);
    const QString library_text = library_field.document()->toRawText().replace(
        QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    QCOMPARE(library_text, QStringLiteral(u"a\r\nb\r\nc\r\nd\r\ne\u2028f\r\ng"));
    press(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(breaks);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->Text(), library_text);

    // A megabyte on one line: held in short rows, read back whole, undone and redone.
    press(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString(1000000, u'7'));
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->Text(), QString(1000000, u'7'));
    int longest_row = 0;
    for (QTextBlock row = field->document()->begin(); row.isValid(); row = row.next()) {
        longest_row = std::max(longest_row, row.length());
    }
    QVERIFY2(longest_row <= 20000, qPrintable(QString::number(longest_row)));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->Text(), library_text);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->Text(), QString(1000000, u'7'));
    QCOMPARE(c.Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (1000000)"));
}
