#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::WhenModal;

namespace {

// Clicks into the field and pastes the text with Ctrl+V, as a person does.
void PasteInto(QWidget& window, QWidget& field_area, const QString& text) {
    QTest::mouseClick(&field_area, Qt::LeftButton);
    QGuiApplication::clipboard()->setText(text);
    PressKey(window, Qt::Key_V, Qt::ControlModifier);
}

struct SeenWarning {
    QString text;
    QString command;  // the second button's caption, empty when there is none
};

// Records the next warning box and closes it with a click on its second
// button (`take`) or on OK.
std::shared_ptr<SeenWarning> AnswerNextWarning(bool take) {
    auto seen = std::make_shared<SeenWarning>();
    WhenModal<QMessageBox>([seen, take](QMessageBox* box) {
        seen->text = box->text();
        auto* command = box->findChild<QPushButton*>(QStringLiteral("warning_command"));
        seen->command = command != nullptr ? command->text() : QString();
        QAbstractButton* pressed =
            take && command != nullptr ? command : box->button(QMessageBox::Ok);
        QTest::mouseClick(pressed, Qt::LeftButton);
    });
    return seen;
}

// The Parts' worked example of N = 2.
const QString kKey = QStringLiteral("1000000101010000");
const QString kCryptogram = QStringLiteral("AMNEIFJBKCODPGHL");
const QString kText = QStringLiteral("ABCDEFGHIJKLMNOP");

}  // namespace

void PasteTest::pastedKeyFormsAreTakenApartOnRequest_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cryptogram");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("command");

    const QString digits_only = QStringLiteral(u"Оставить в поле только цифры ключа");
    // A pasted line feed is a typed break: two characters, CR LF.
    QTest::newRow("a final line break")
        << QStringLiteral("1000000101010000\n") << kCryptogram
        << QStringLiteral(
               u"Ошибка! Ключ криптограммы неверной длины (18).\nВ поле ключа есть "
               u"переводы строк: без них это ключ из 16 цифр")
        << digits_only;
    QTest::newRow("two lines") << QStringLiteral("10000001\n01010000") << kCryptogram
                               << QStringLiteral(
                                      u"Ошибка! Ключ криптограммы неверной длины (18).\nВ поле "
                                      u"ключа есть переводы строк: без них это ключ из 16 цифр")
                               << digits_only;
    QTest::newRow("groups of ten") << QStringLiteral("1000000101 010000") << kCryptogram
                                   << QStringLiteral(
                                          u"Ошибка! Ключ криптограммы неверной длины (17).\n"
                                          u"Между цифрами ключа есть пробелы: без них это ключ "
                                          u"из 16 цифр")
                                   << digits_only;
    QTest::newRow("the command line's two lines")
        << QStringLiteral("1000000101010000\nAMNEIFJBKCODPGHL\n") << QString()
        << QStringLiteral(u"Ошибка! Поле \"Криптограмма\" пустое.\nВведите текст криптограммы")
        << QStringLiteral(u"Разнести ключ и криптограмму по их полям");
    // Without the final line break: with it, 36 would be a key's length.
    QTest::newRow("the command line's lines, a cryptogram typed too")
        << QStringLiteral("1000000101010000\nAMNEIFJBKCODPGHL") << QStringLiteral("Z")
        << QStringLiteral(
               u"Ошибка! Ключ криптограммы неверной длины (34).\nВ поле ключа "
               u"вставлены ключ из 16 цифр и после него криптограмма (16 знаков)")
        << QStringLiteral(u"Разнести ключ и криптограмму по их полям");
}

void PasteTest::pastedKeyFormsAreTakenApartOnRequest() {
    QFETCH(QString, pasted);
    QFETCH(QString, cryptogram);
    QFETCH(QString, message);
    QFETCH(QString, command);

    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    PasteInto(*form, *c.edit_key_text->viewport(), pasted);
    if (!cryptogram.isEmpty()) {
        PasteInto(*form, *c.edit_kriptogramma_text->viewport(), cryptogram);
    }
    const auto seen = AnswerNextWarning(true);
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->command, command);
    QVERIFY(c.edit_source_text->Text().isEmpty());
    QCOMPARE(c.edit_key_text->Text(), kKey);
    QCOMPARE(c.edit_kriptogramma_text->Text(), kCryptogram);
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), kText);
    // The decrypted text shows from its start.
    QCOMPARE(c.edit_source_text->cursorPosition(), 0);
}

void PasteTest::okLeavesAPastedKeyAsItWas() {
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    PasteInto(*form, *c.edit_key_text->viewport(), QStringLiteral("1000000101010000\n"));
    PasteInto(*form, *c.edit_kriptogramma_text->viewport(), kCryptogram);
    const auto seen = AnswerNextWarning(false);
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QVERIFY(
        seen->text.startsWith(QStringLiteral(u"Ошибка! Ключ криптограммы неверной длины (18).")));
    QCOMPARE(c.edit_key_text->Text(), QStringLiteral("1000000101010000\r\n"));
    QCOMPARE(c.edit_kriptogramma_text->Text(), kCryptogram);
    QVERIFY(c.edit_source_text->Text().isEmpty());
}

void PasteTest::aSourcePastedPastTheLimitIsSaid_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("note");
    QTest::newRow("N = 2") << 2 << 20
                           << QStringLiteral(
                                  u"Вставлено 20 знаков, поле взяло первые 16: столько "
                                  u"берёт блок решётки N = 2. Больше возьмёт решётка "
                                  u"большего N или zilmarin-cli encrypt");
    QTest::newRow("the largest") << 15 << 1000
                                 << QStringLiteral(
                                        u"Вставлено 1000 знаков, поле взяло первые 900: больше не "
                                        u"берёт и наибольшая решётка (N = 15). Текст любой длины "
                                        u"шифрует zilmarin-cli encrypt");
}

void PasteTest::aSourcePastedPastTheLimitIsSaid() {
    QFETCH(int, size);
    QFETCH(int, pasted);
    QFETCH(QString, note);

    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_table_width->setValue(size);
    PasteInto(*form, *c.edit_source_text, QString(pasted, u'ж'));
    QCOMPARE(c.edit_source_text->Text().size(), 4 * size * size);
    QVERIFY(form->statusBar()->isVisible());
    QCOMPARE(form->statusBar()->currentMessage(), note);
    // The next change of the text makes the note untrue: it goes.
    PressKey(*form, Qt::Key_Backspace);
    QVERIFY(form->statusBar()->currentMessage().isEmpty());
    QVERIFY(!form->statusBar()->isVisible());
    // A paste that fits says nothing.
    PasteInto(*form, *c.edit_source_text, QStringLiteral("a"));
    QCOMPARE(c.edit_source_text->Text().size(), 4 * size * size);
    QVERIFY(form->statusBar()->currentMessage().isEmpty());
}
