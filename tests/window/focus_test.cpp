// Where the keyboard goes while a run goes on and after it: keys typed after
// pressing a command must not land in a field the user did not choose.
#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "presentation/board_grid.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "window/controls/graphite_style.h"

using namespace zilmarin;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::TypeOnKeyboard;

namespace {
enum class Command { kEncrypt, kDecrypt };
enum class PressBy { kMouse, kSpace };

// The worked example: this key turns the cryptogram back into the source.
const QString kSource = QStringLiteral("ABCDEFGHIJKLMNOP");
const QString kKey = QStringLiteral("1000000101010000");
const QString kCryptogram = QStringLiteral("AMNEIFJBKCODPGHL");

void Prepare(const NamedControls& c, Command command) {
    c.settings_animation_speed->setValue(100);
    if (command == Command::kEncrypt) {
        c.settings_table_width->setValue(2);
        c.edit_source_text->SetText(kSource);
    } else {
        c.edit_key_text->SetText(kKey);
        c.edit_kriptogramma_text->SetText(kCryptogram);
    }
}

// Does the action between two steps of the next run. Pressing a key lets the
// window handle its events before the release starts the run, so the action
// waits for the run to be under way.
void DuringTheNextRun(TForm1& form, std::function<void()> action, int tries = 100) {
    QTimer::singleShot(0, &form, [&form, action = std::move(action), tries] {
        if (form.RunUnderWay() || tries == 0) {
            action();
        } else {
            DuringTheNextRun(form, action, tries - 1);
        }
    });
}

// Presses the command's button as a person does; the run ends inside the press.
void Press(TForm1& form, QPushButton* button, PressBy how) {
    if (how == PressBy::kMouse) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->setFocus(Qt::TabFocusReason);
        PressKey(form, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
}
}  // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(PressBy)

void FocusTest::keysTypedDuringAndAfterARunReachNoField_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<PressBy>("press_by");
    QTest::newRow("Encrypt clicked") << Command::kEncrypt << PressBy::kMouse;
    QTest::newRow("Encrypt by Space") << Command::kEncrypt << PressBy::kSpace;
    QTest::newRow("Decrypt clicked") << Command::kDecrypt << PressBy::kMouse;
    QTest::newRow("Decrypt by Space") << Command::kDecrypt << PressBy::kSpace;
}

void FocusTest::keysTypedDuringAndAfterARunReachNoField() {
    QFETCH(Command, command);
    QFETCH(PressBy, press_by);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, command);
    QPushButton* const button = command == Command::kEncrypt ? c.Button1 : c.Button2;

    bool typed_during_run = false;
    QWidget* focus_during_run = nullptr;
    DuringTheNextRun(*form, [&] {
        typed_during_run = form->RunUnderWay();
        focus_during_run = QApplication::focusWidget();
        TypeOnKeyboard(*form, QStringLiteral("zzz"));
    });
    Press(*form, button, press_by);
    QVERIFY(typed_during_run);
    QCOMPARE(focus_during_run, c.table_block);
    // Back where the user pressed, and typing there changes no field either.
    QCOMPARE(QApplication::focusWidget(), button);
    TypeOnKeyboard(*form, QStringLiteral("zzz"));

    if (command == Command::kEncrypt) {
        QCOMPARE(c.edit_source_text->Text(), kSource);
        const QString key = c.edit_key_text->Text();
        const QString cryptogram = c.edit_kriptogramma_text->Text();
        QCOMPARE(key.size(), 16);
        QCOMPARE(cryptogram.size(), 16);
        // The cryptogram is the source's letters moved about, and nothing else.
        QString letters = cryptogram;
        std::sort(letters.begin(), letters.end());
        QCOMPARE(letters, kSource);
    } else {
        QCOMPARE(c.edit_source_text->Text(), kSource);
        QCOMPARE(c.edit_key_text->Text(), kKey);
        QCOMPARE(c.edit_kriptogramma_text->Text(), kCryptogram);
    }
}

void FocusTest::focusMovedOnPurposeDuringARunStaysThere_data() {
    QTest::addColumn<bool>("by_click");
    QTest::newRow("click into the cryptogram field") << true;
    QTest::newRow("Tab to the speed slider") << false;
}

void FocusTest::focusMovedOnPurposeDuringARunStaysThere() {
    QFETCH(bool, by_click);
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, Command::kEncrypt);
    QWidget* const chosen =
        by_click ? static_cast<QWidget*>(c.edit_kriptogramma_text) : c.settings_animation_speed;

    DuringTheNextRun(*form, [&] {
        if (by_click) {
            QTest::mouseClick(c.edit_kriptogramma_text->viewport(), Qt::LeftButton);
            TypeOnKeyboard(*form, QStringLiteral("zzz"));
        } else {
            // The size slider is locked during a run, so Tab skips it.
            PressKey(*form, Qt::Key_Tab);
        }
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), chosen);
    if (by_click) {
        // Typing into the field that the run fills was the user's choice.
        QCOMPARE(c.edit_kriptogramma_text->Text().size(), 19);
        QVERIFY(c.edit_kriptogramma_text->Text().startsWith(u"zzz"));
    } else {
        QCOMPARE(c.edit_kriptogramma_text->Text().size(), 16);
    }
}

namespace {
// Pixels of exactly the focus colour in a widget as it is drawn now.
int FocusPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == kFocusColour ? 1 : 0;
        }
    }
    return count;
}
}  // namespace

// Tabbed to, a slider and the board show a ring of the focus colour all round,
// and lose it with the focus: the style's own marks were faint or missing.
void FocusTest::focusShowsOnTheSlidersAndTheBoard() {
    QApplication::setStyle(MakeGraphiteStyle().release());
    const auto form = MakeActiveForm();
    const NamedControls c = FindNamedControls(*form);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             c.settings_table_width, c.settings_animation_speed, c.table_block}) {
        QTRY_VERIFY(FocusPixels(*widget) == 0);
        // From the control before it in the Tab order, as a person moves.
        QWidget* before = widget->previousInFocusChain();
        while (before->focusPolicy() == Qt::NoFocus || !before->isVisible()) {
            before = before->previousInFocusChain();
        }
        before->setFocus(Qt::OtherFocusReason);
        PressKey(*form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget);
        // Two pixels deep along the whole edge, less the corners' overlap.
        const int perimeter = 2 * (widget->width() + widget->height()) - 8;
        QTRY_VERIFY2(FocusPixels(*widget) >= perimeter,
                     qPrintable(QString::number(FocusPixels(*widget))));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
