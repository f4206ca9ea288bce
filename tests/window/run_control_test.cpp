// Pause, step and finish a run from the keyboard, held against the engine's own
// step trace for the same seed.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "engine/grille_engine.h"
#include "grille/random_source.h"
#include "presentation/step_display.h"
#include "testing/fake_window.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/user_input.h"
#include "window/text/text_convert.h"

using namespace zilmarin;
using zilmarin::testing::FakeWindow;
using zilmarin::testing::FindNamedControls;
using zilmarin::testing::MakeActiveForm;
using zilmarin::testing::NamedControls;
using zilmarin::testing::PressKey;
using zilmarin::testing::RecordedStep;

namespace {
constexpr std::uint64_t kSeed = 2026;
constexpr int kSize = 3;
const QString kSource = QStringLiteral(u"Решётка на доске");

// What the board showed at one step: its cells and its selection.
struct Shown {
    QStringList cells;
    GridSelection selection;
    friend bool operator==(const Shown&, const Shown&) = default;
};

QStringList VisibleCells(const Board& board) {
    QStringList cells;
    for (int row = 0; row < board.RowCount(); ++row) {
        for (int column = 0; column < board.ColumnCount(); ++column) {
            cells << ToQString(board.Cell(column, row));
        }
    }
    return cells;
}

// The undisturbed run of the engine alone, from the same seed and fields.
struct Trace {
    std::vector<Shown> steps;  // cells and regions, not the pauses alone
    QString key;
    QString cryptogram;
    QString source;
};

Trace EngineTrace(bool encrypt, const QString& key, const QString& cryptogram) {
    FakeWindow fake(MakeRandomSource(kSeed));
    fake.SetTableWidth(kSize);
    fake.SetSourceText(ToU16(kSource));
    fake.SetKeyText(ToU16(key));
    fake.SetCryptogramText(ToU16(cryptogram));
    Trace trace;
    fake.between_steps = [&](std::size_t index) {
        const RecordedStep& step = fake.steps[index];
        if (step.kind != RecordedStep::Kind::kPause) {
            trace.steps.push_back(
                {VisibleCells(fake.TableBlock()), {step.left, step.top, step.right, step.bottom}});
        }
    };
    GrilleEngine engine(fake);
    if (encrypt) {
        engine.EncryptText();
    } else {
        engine.DecryptText();
    }
    trace.key = ToQString(fake.KeyText());
    trace.cryptogram = ToQString(fake.CryptogramText());
    trace.source = ToQString(fake.SourceText());
    return trace;
}

Shown OnBoard(TForm1& form) {
    return {VisibleCells(form.TableModel()), form.table_block->Selection()};
}

// The window set up as the trace was: size, speed, fields.
void Prepare(const NamedControls& c, int speed, const QString& key, const QString& cryptogram) {
    c.settings_table_width->setValue(kSize);
    c.settings_animation_speed->setValue(speed);
    c.edit_source_text->SetText(kSource);
    c.edit_key_text->SetText(key);
    c.edit_kriptogramma_text->SetText(cryptogram);
}

// A key and cryptogram of size 3 made by an encryption, for the decryptions.
std::pair<QString, QString> EncryptedPair() {
    const Trace encryption = EngineTrace(true, {}, {});
    return {encryption.key, encryption.cryptogram};
}
}  // namespace

void RunControlTest::heldAtStepKShowsExactlyKSteps_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<int>("k");
    // At N = 3 an encryption shows 9 numbers, 27 copies, 4 quadrants, 9 holes,
    // then (after a pause with no step) 36 letters written and 36 cells read.
    QTest::newRow("encryption, first step") << true << 1;
    QTest::newRow("encryption, numbers copied") << true << 18;
    QTest::newRow("encryption, a quadrant highlighted") << true << 38;
    QTest::newRow("encryption, last hole, then past the pause") << true << 49;
    QTest::newRow("encryption, writing") << true << 60;
    QTest::newRow("decryption, drawing the stencil") << false << 5;
    QTest::newRow("decryption, reading") << false << 40;
}

void RunControlTest::heldAtStepKShowsExactlyKSteps() {
    QFETCH(bool, encrypt);
    QFETCH(int, k);
    const auto [key, cryptogram] = encrypt ? std::pair<QString, QString>() : EncryptedPair();
    const Trace trace = EngineTrace(encrypt, key, cryptogram);
    QVERIFY(static_cast<int>(trace.steps.size()) > k + 1);

    const auto form = MakeActiveForm(kSeed);
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, 99, key, cryptogram);
    StepDisplay& steps = form->Steps();

    int shown = 0;
    std::vector<Shown> seen_when_held;
    QList<int> steps_when_held;
    QString title_when_held;
    bool buttons_locked_when_held = false;
    QObject scope;
    // Each hold is looked at from inside it, then the next key is pressed.
    const auto when_held = [&](Qt::Key next_key) {
        QTimer::singleShot(20, &scope, [&, next_key] {
            seen_when_held.push_back(OnBoard(*form));
            steps_when_held.append(shown);
            title_when_held = form->windowTitle();
            buttons_locked_when_held = !c.Button1->isEnabled() && !c.Button2->isEnabled();
            // Held means held: the run shows nothing more while events go on.
            QTest::qWait(100);
            steps_when_held.append(shown);
            PressKey(*form, next_key);
        });
    };
    connect(&steps, &StepDisplay::StepShown, &scope, [&] {
        ++shown;
        if (shown == k) {
            PressKey(*form, Qt::Key_F8);  // Пауза
            when_held(Qt::Key_F10);       // Следующий шаг
        } else if (shown == k + 1) {
            when_held(Qt::Key_F9);  // Завершить без пауз
        }
    });
    QTest::mouseClick(encrypt ? c.Button1 : c.Button2, Qt::LeftButton);

    QCOMPARE(steps_when_held, (QList<int>{k, k, k + 1, k + 1}));
    QVERIFY(seen_when_held[0] == trace.steps[k - 1]);
    QVERIFY(seen_when_held[1] == trace.steps[k]);
    QVERIFY(buttons_locked_when_held);
    QVERIFY2(title_when_held.startsWith(u"Зильмарин") && title_when_held.contains(u"пауза"),
             qPrintable(title_when_held));
    // Finished without pauses, every step still shown, the same result as the
    // undisturbed run, and the speed slider where it was.
    QCOMPARE(shown, static_cast<int>(trace.steps.size()));
    QVERIFY(OnBoard(*form) == trace.steps.back());
    QCOMPARE(c.edit_key_text->Text(), trace.key);
    QCOMPARE(c.edit_kriptogramma_text->Text(), trace.cryptogram);
    QCOMPARE(c.edit_source_text->Text(), trace.source);
    QCOMPARE(c.settings_animation_speed->value(), 99);
    QCOMPARE(steps.State(), RunState::kIdle);
    QCOMPARE(form->windowTitle(), QStringLiteral(u"Зильмарин"));
}

void RunControlTest::pauseKeysWorkFromAFieldWithoutTypingIntoIt_data() {
    QTest::addColumn<int>("pause_key");
    QTest::newRow("F8") << static_cast<int>(Qt::Key_F8);
    QTest::newRow("Pause") << static_cast<int>(Qt::Key_Pause);
}

void RunControlTest::pauseKeysWorkFromAFieldWithoutTypingIntoIt() {
    QFETCH(int, pause_key);
    const Trace trace = EngineTrace(true, {}, {});
    const auto form = MakeActiveForm(kSeed);
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, 99, {}, {});
    StepDisplay& steps = form->Steps();

    QObject scope;
    int shown = 0;
    int held_at = -1;
    int speed_when_held = 0;
    connect(&steps, &StepDisplay::StepShown, &scope, [&] {
        if (++shown != 10) {
            return;
        }
        // The user has clicked into the source field, then presses the key.
        QTest::mouseClick(c.edit_source_text, Qt::LeftButton);
        PressKey(*form, static_cast<Qt::Key>(pause_key));
        QTimer::singleShot(20, &scope, [&] {
            held_at = shown;
            // The speed slider still moves while the run is held.
            QTest::mouseClick(c.settings_animation_speed, Qt::LeftButton, Qt::NoModifier,
                              QPoint(2, c.settings_animation_speed->height() / 2));
            speed_when_held = c.settings_animation_speed->value();
            c.settings_animation_speed->setValue(99);
            c.edit_source_text->setFocus(Qt::MouseFocusReason);
            PressKey(*form, static_cast<Qt::Key>(pause_key));  // Продолжить
        });
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);

    QCOMPARE(held_at, 10);
    QVERIFY2(speed_when_held < 99, qPrintable(QString::number(speed_when_held)));
    QCOMPARE(c.edit_source_text->Text(), kSource);
    QCOMPARE(shown, static_cast<int>(trace.steps.size()));
    QCOMPARE(c.edit_key_text->Text(), trace.key);
    QCOMPARE(c.edit_kriptogramma_text->Text(), trace.cryptogram);
}

void RunControlTest::closingWhileHeldEndsTheProgramAtOnce() {
    const auto form = MakeActiveForm(kSeed);
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, 1, {}, {});  // the rest of the run would take minutes
    QObject scope;
    int shown = 0;
    connect(&form->Steps(), &StepDisplay::StepShown, &scope, [&] {
        if (++shown == 1) {
            PressKey(*form, Qt::Key_F8);
            QTimer::singleShot(50, &scope,
                               [&] { PressKey(*form, Qt::Key_Q, Qt::ControlModifier); });
        }
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(shown, 1);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

void RunControlTest::nextStepWhileRunningHoldsAfterOneStep() {
    const Trace trace = EngineTrace(true, {}, {});
    const auto form = MakeActiveForm(kSeed);
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, 99, {}, {});

    QObject scope;
    int shown = 0;
    int held_at = -1;
    int held_after_a_while = -1;
    bool step_command_enabled = false;
    Shown seen_when_held;
    QString title_when_held;
    connect(&form->Steps(), &StepDisplay::StepShown, &scope, [&] {
        if (++shown != 7) {
            return;
        }
        // The run goes on, not held: F10 is a command here as when held.
        step_command_enabled = form->Menus().next_step->isEnabled();
        PressKey(*form, Qt::Key_F10);
        QTimer::singleShot(20, &scope, [&] {
            held_at = shown;
            seen_when_held = OnBoard(*form);
            title_when_held = form->windowTitle();
            QTest::qWait(100);
            held_after_a_while = shown;
            PressKey(*form, Qt::Key_F9);
        });
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);

    QVERIFY(step_command_enabled);
    // Step 7 was on screen when the key came: one step more, then held.
    QCOMPARE(held_at, 8);
    QCOMPARE(held_after_a_while, 8);
    QVERIFY(seen_when_held == trace.steps[7]);
    QCOMPARE(title_when_held, QStringLiteral(u"Зильмарин — пауза, шаг 8"));
    QCOMPARE(shown, static_cast<int>(trace.steps.size()));
    QCOMPARE(c.edit_kriptogramma_text->Text(), trace.cryptogram);
}

void RunControlTest::dialogCommandsAreLockedAndTheRunGoesOn() {
    const Trace trace = EngineTrace(true, {}, {});
    const auto form = MakeActiveForm(kSeed);
    const NamedControls c = FindNamedControls(*form);
    Prepare(c, 97, {}, {});  // 15 ms a step: the run takes about two seconds

    QObject scope;
    int shown = 0;
    int shown_when_asked = -1;
    int shown_a_while_later = -1;
    QStringList dialogs_opened;
    // A dialog that did open is noted and closed, so the test fails, not hangs.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &scope, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogs_opened << QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        }
    });
    watch.start(10);
    connect(&form->Steps(), &StepDisplay::StepShown, &scope, [&] {
        if (++shown != 5) {
            return;
        }
        shown_when_asked = shown;
        PressKey(*form, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);  // Задания для класса…
        PressKey(*form, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);  // Проверить ответ…
        QTimer::singleShot(300, &scope, [&] { shown_a_while_later = shown; });
    });
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    watch.stop();

    QCOMPARE(dialogs_opened, QStringList());
    QCOMPARE(shown_when_asked, 5);
    // 300 ms at 15 ms a step: the run went on all the while.
    QVERIFY2(shown_a_while_later > 10, qPrintable(QString::number(shown_a_while_later)));
    QCOMPARE(shown, static_cast<int>(trace.steps.size()));
    QCOMPARE(c.edit_kriptogramma_text->Text(), trace.cryptogram);
}
