#include <QTest>

#include "engine/grille_engine.h"
#include "testing/fake_window.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"
#include "window/text/text_convert.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;

Q_DECLARE_METATYPE(zilmarin::testing::CloseBy)

namespace {
QString Shown(QString message) {
    return message.replace(u'\r', u'\n');
}
}  // namespace

void CommandsTest::warningsShowTheirTextsAndChangeNothing_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kriptogramma");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CloseBy>("close_by");

    // The texts as the window's design gives them, a carriage return between
    // the two lines.
    const QString key16(16, u'0');
    QTest::newRow("empty source")
        << 1 << QString() << QString() << QString()
        << QStringLiteral(u"Ошибка! Поле \"Исходный текст\" пустое.\rВведите исходный текст")
        << CloseBy::kOkButton;
    QTest::newRow("both empty: only the key")
        << 2 << QStringLiteral("s") << QString() << QString()
        << QStringLiteral(u"Ошибка! Поле \"Ключ криптограммы\" пустое.\rВведите ключ криптограммы")
        << CloseBy::kEnter;
    QTest::newRow("empty cryptogram")
        << 2 << QString() << key16 << QString()
        << QStringLiteral(u"Ошибка! Поле \"Криптограмма\" пустое.\rВведите текст криптограммы")
        << CloseBy::kEscape;
    QTest::newRow("key of a line break")
        << 2 << QString() << QStringLiteral("\r\n") << QStringLiteral("x")
        << QStringLiteral(
               u"Ошибка! Ключ криптограммы неверной длины (2).\r"
               u"Длина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900")
        << CloseBy::kOkButton;
    QTest::newRow("key of 17")
        << 2 << QString() << QString(17, u'1') << QString(20, u'x')
        << QStringLiteral(
               u"Ошибка! Ключ криптограммы неверной длины (17).\r"
               u"Длина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900")
        << CloseBy::kEnter;
    QTest::newRow("short cryptogram") << 2 << QString() << key16 << QString(10, u'x')
                                      << QStringLiteral(
                                             u"Ошибка! Криптограмма короче ключа (10 из 16).\r"
                                             u"Введите криптограмму полностью")
                                      << CloseBy::kEscape;
}

void CommandsTest::warningsShowTheirTextsAndChangeNothing() {
    QFETCH(int, button);
    QFETCH(QString, source);
    QFETCH(QString, key);
    QFETCH(QString, kriptogramma);
    QFETCH(QString, message);
    QFETCH(CloseBy, close_by);

    const auto form = MakeForm();

    const NamedControls c = FindNamedControls(*form);
    c.edit_source_text->SetText(source);
    c.edit_key_text->SetText(key);
    c.edit_kriptogramma_text->SetText(kriptogramma);
    form->TableModel().SetCell(1, 1, u"keep");

    const auto seen = CloseNextBox(close_by);
    QTest::mouseClick(button == 1 ? c.Button1 : c.Button2, Qt::LeftButton);

    QCOMPARE(seen->title, QStringLiteral("Warning"));
    QCOMPARE(seen->text, Shown(message));
    QCOMPARE(seen->buttons, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(c.edit_source_text->Text(), source);
    QCOMPARE(c.edit_key_text->Text(), key);
    QCOMPARE(c.edit_kriptogramma_text->Text(), kriptogramma);
    QCOMPARE(c.settings_table_width->value(), 5);
    QCOMPARE(form->TableModel().RowCount(), 5);
    QVERIFY(form->TableModel().Cell(1, 1) == u"keep");
    QVERIFY(c.Button1->isEnabled() && c.Button2->isEnabled());
}

void CommandsTest::encryptionThroughTheButtonDecryptsBack() {
    const auto form = MakeForm(77);
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.settings_table_width->setValue(3);
    const QString source = QStringLiteral(u"Привет, мир \U0001F30D");
    c.edit_source_text->SetText(source);
    QTest::mouseClick(c.Button1, Qt::LeftButton);

    const QString key = c.edit_key_text->Text();
    const QString kriptogramma = c.edit_kriptogramma_text->Text();
    QCOMPARE(key.size(), 36);
    QCOMPARE(key.count(u'1'), 9);
    QCOMPARE(kriptogramma.size(), 36);
    QCOMPARE(c.Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (36)"));
    QCOMPARE(c.table_block->Selection(), (GridSelection{5, 5, 5, 5}));
    QCOMPARE(c.edit_source_text->Text(), source);

    // The engine alone, on the texts that the window shows, gives the prepared text.
    zilmarin::testing::FakeWindow fake(MakeRandomSource(1));
    GrilleEngine engine(fake);
    fake.SetKeyText(ToU16(key));
    fake.SetCryptogramText(ToU16(kriptogramma));
    engine.DecryptText();
    QString prepared = source;
    prepared.replace(u' ', u'_');
    QVERIFY(ToQString(fake.SourceText()).startsWith(prepared));
}

void CommandsTest::workedExampleTypedIntoTheFieldsDecrypts() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.edit_key_text->setFocus();
    zilmarin::testing::Type(c.edit_key_text, QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->setFocus();
    zilmarin::testing::Type(c.edit_kriptogramma_text, QStringLiteral("AMNEIFJBKCODPGHL"));
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(c.settings_table_width->value(), 2);
    QCOMPARE(form->TableModel().RowCount(), 4);
    QCOMPARE(c.table_block->Selection(), (GridSelection{0, 3, 0, 3}));
    QCOMPARE(c.label_source_text->text(), QStringLiteral(u"Исходный текст (16 из 16)"));
}
