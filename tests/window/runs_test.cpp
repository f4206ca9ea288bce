#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::Type;

void RunsTest::runLocksOnlyWhatWouldCorruptIt() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.edit_source_text->SetText(QStringLiteral("locked"));
    QList<bool> enabled_during;
    int speed_during = 0;
    QTimer::singleShot(0, form.get(), [&] {
        enabled_during = {c.Button1->isEnabled(), c.Button2->isEnabled(),
                          c.settings_table_width->isEnabled(),
                          c.settings_animation_speed->isEnabled(), c.edit_source_text->isEnabled()};
        c.settings_animation_speed->setFocus();
        QTest::keyClick(c.settings_animation_speed, Qt::Key_Left);
        speed_during = c.settings_animation_speed->value();
        c.settings_animation_speed->setValue(100);
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(enabled_during, (QList<bool>{false, false, false, true, true}));
    QCOMPARE(speed_during, 99);
    QVERIFY(c.Button1->isEnabled() && c.Button2->isEnabled() &&
            c.settings_table_width->isEnabled());
    QCOMPARE(c.edit_kriptogramma_text->Text().size(), 100);
}

void RunsTest::typingDuringADecryptionStaysInTheSourceField() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.edit_key_text->SetText(QStringLiteral("1000000101010000"));
    c.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
    QTimer::singleShot(0, form.get(), [&] {
        c.edit_source_text->setFocus();
        Type(c.edit_source_text, QStringLiteral(u"Ж"));
    });
    QTest::mouseClick(c.Button2, Qt::LeftButton);
    QCOMPARE(c.edit_source_text->Text(), QStringLiteral(u"ЖABCDEFGHIJKLMNOP"));
}

void RunsTest::windowHandlesEventsInsideALongPause() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(1);  // every cell step pauses 495 ms
    c.settings_table_width->setValue(2);
    c.edit_source_text->SetText(QStringLiteral("slow"));
    QElapsedTimer clock;
    qint64 handled_at = -1;
    QTimer::singleShot(50, form.get(), [&] {
        handled_at = clock.elapsed();
        form->close();  // ends the run; its end is checked in the next test
    });
    clock.start();
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    // Under a blocking pause the timer could only fire after the first 495 ms.
    QVERIFY2(handled_at >= 0 && handled_at < 300, qPrintable(QString::number(handled_at)));
}

void RunsTest::closingDuringASlowRunEndsItWithinOneStep() {
    const auto form = MakeForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(1);
    c.edit_source_text->SetText(QStringLiteral("a long slow run at size five"));
    QElapsedTimer clock;
    qint64 closed_at = -1;
    QTimer::singleShot(700, form.get(), [&] {
        closed_at = clock.elapsed();
        form->close();
    });
    clock.start();
    QTest::mouseClick(c.Button1, Qt::LeftButton);  // would take over 24 minutes
    const qint64 ended_at = clock.elapsed();
    QVERIFY(closed_at > 0);
    QVERIFY2(ended_at - closed_at < 250, qPrintable(QString::number(ended_at - closed_at)));
    QVERIFY(!form->isVisible());
}
