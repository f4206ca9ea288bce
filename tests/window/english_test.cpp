/*
 * Sets an English default locale, encrypts a two-letter text by mouse and keyboard, and checks
 * that the filler is Latin and that the worksheet dialog starts on its English sentences. The
 * locale has to be set before the form is made.
 */
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include "tests/window/modal_dialogs.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"

using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::TypeOnKeyboard;
using zilmarin::testing::WhenModal;

// The window in English, as --lang en or an English desktop makes it: the
// default locale is the interface's.
void EnglishTest::anEnglishWindowFillsInLatinAndOffersEnglishSentences() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Runs on a failed check too, which returns early. The form is declared later and so is
    // destroyed first, still under the English locale.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    c.settings_animation_speed->setValue(100);
    c.settings_table_width->setValue(2);
    QTest::mouseClick(c.edit_source_text, Qt::LeftButton);
    TypeOnKeyboard(*form, QStringLiteral("hi"));
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QString cryptogram = c.edit_kriptogramma_text->Text();
    QCOMPARE(cryptogram.size(), 16);
    QVERIFY(cryptogram.contains(u'h') && cryptogram.contains(u'i'));
    // The filler may hold these letters as well; taking out one of each leaves 16 - 2 = 14
    // characters.
    cryptogram.remove(cryptogram.indexOf(u'h'), 1);
    cryptogram.remove(cryptogram.indexOf(u'i'), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9]{14}$")).match(cryptogram).hasMatch(),
             qPrintable(cryptogram));

    // Stays -1 if the dialog or its list is not found.
    int sentences = -1;
    WhenModal<QDialog>([&](QDialog* dialog) {
        if (auto* language = dialog->findChild<QComboBox*>(QStringLiteral("worksheet_language"))) {
            sentences = language->currentIndex();
        }
        // Closes the dialog even without the list, or the key press below would not return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PressKey(*form, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sentences, 1);  // English, the list's second
}
