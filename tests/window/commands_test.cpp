#include <QTest>

#include "engine/grille_engine.h"
#include "testing/fake_window.h"
#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"
#include "window/messages.h"
#include "window/text_convert.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;
using zilmarin::testing::MakeForm;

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

    const QString key16(16, u'0');
    QTest::newRow("empty source") << 1 << QString() << QString() << QString()
                                  << messages::SourceEmpty() << CloseBy::kOkButton;
    QTest::newRow("both empty: only the key") << 2 << QStringLiteral("s") << QString() << QString()
                                              << messages::KeyEmpty() << CloseBy::kEnter;
    QTest::newRow("empty cryptogram") << 2 << QString() << key16 << QString()
                                      << messages::KriptogrammaEmpty() << CloseBy::kEscape;
    QTest::newRow("key of a line break")
        << 2 << QString() << QStringLiteral("\r\n") << QStringLiteral("x")
        << messages::KeyWrongLength(2) << CloseBy::kOkButton;
    QTest::newRow("key of 17") << 2 << QString() << QString(17, u'1') << QString(20, u'x')
                               << messages::KeyWrongLength(17) << CloseBy::kEnter;
    QTest::newRow("short cryptogram")
        << 2 << QString() << key16 << QString(10, u'x')
        << messages::KriptogrammaShorterThanKey(10, 16) << CloseBy::kEscape;
}

void CommandsTest::warningsShowTheirTextsAndChangeNothing() {
    QFETCH(int, button);
    QFETCH(QString, source);
    QFETCH(QString, key);
    QFETCH(QString, kriptogramma);
    QFETCH(QString, message);
    QFETCH(CloseBy, close_by);

    const auto form = MakeForm();
    form->edit_source_text->SetText(source);
    form->edit_key_text->SetText(key);
    form->edit_kriptogramma_text->SetText(kriptogramma);
    form->TableModel().SetCell(1, 1, u"keep");

    const auto seen = CloseNextBox(close_by);
    (button == 1 ? form->Button1 : form->Button2)->click();

    QCOMPARE(seen->title, QStringLiteral("Warning"));
    QCOMPARE(seen->text, Shown(message));
    QCOMPARE(seen->buttons, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(form->edit_source_text->Text(), source);
    QCOMPARE(form->edit_key_text->Text(), key);
    QCOMPARE(form->edit_kriptogramma_text->Text(), kriptogramma);
    QCOMPARE(form->settings_table_width->value(), 5);
    QCOMPARE(form->TableModel().RowCount(), 5);
    QVERIFY(form->TableModel().Cell(1, 1) == u"keep");
    QVERIFY(form->Button1->isEnabled() && form->Button2->isEnabled());
}

void CommandsTest::encryptionThroughTheButtonDecryptsBack() {
    const auto form = MakeForm(77);
    form->settings_animation_speed->setValue(100);
    form->settings_table_width->setValue(3);
    const QString source = QStringLiteral(u"Привет, мир \U0001F30D");
    form->edit_source_text->SetText(source);
    form->Button1->click();

    const QString key = form->edit_key_text->Text();
    const QString kriptogramma = form->edit_kriptogramma_text->Text();
    QCOMPARE(key.size(), 36);
    QCOMPARE(key.count(u'1'), 9);
    QCOMPARE(kriptogramma.size(), 36);
    QCOMPARE(form->Label_kriptogramma_text->text(), QStringLiteral(u"Криптограмма (36)"));
    QCOMPARE(form->table_block->Selection(), (GridSelection{5, 5, 5, 5}));
    QCOMPARE(form->edit_source_text->Text(), source);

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
    form->settings_animation_speed->setValue(100);
    form->edit_key_text->setFocus();
    zilmarin::testing::Type(form->edit_key_text, QStringLiteral("1000000101010000"));
    form->edit_kriptogramma_text->setFocus();
    zilmarin::testing::Type(form->edit_kriptogramma_text, QStringLiteral("AMNEIFJBKCODPGHL"));
    form->Button2->click();
    QCOMPARE(form->edit_source_text->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(form->settings_table_width->value(), 2);
    QCOMPARE(form->TableModel().RowCount(), 4);
    QCOMPARE(form->table_block->Selection(), (GridSelection{0, 3, 0, 3}));
    QCOMPARE(form->label_source_text->text(), QStringLiteral(u"Исходный текст (16 из 16)"));
}
