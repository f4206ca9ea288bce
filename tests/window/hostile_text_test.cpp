// What a file or a teacher's sentence may hold, in the real window: a name
// with markup or controls is shown as it is written, and a sentence of a
// megabyte is quoted short, in a box that stays on the screen.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/window/file_test_support.h"
#include "tests/window/modal_dialogs.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using namespace zilmarin;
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
