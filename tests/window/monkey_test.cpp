// A user who does everything at once: random typing, pasting, sliders, clicks,
// resizes and board selections, many of them inside runs at speed 100. Every
// action is followed by the window's invariants. Reproducible from its seed
// (ZILMARIN_MONKEY_SEED in the environment picks another one).
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>

#include "engine/grille_engine.h"
#include "grille/input_checks.h"
#include "testing/fake_window.h"
#include "tests/window/named_controls.h"
#include "tests/window/suites.h"
#include "tests/window/window_test_support.h"
#include "window/text/text_convert.h"

using namespace zilmarin;
using zilmarin::testing::CloseBy;
using zilmarin::testing::CloseNextBox;

namespace {

constexpr int kActions = 3000;

enum class RunKind { kNone, kEncrypt, kDecrypt };

class Monkey {
public:
    Monkey(TForm1& form, std::uint32_t seed)
        : form_(form), c_(zilmarin::testing::FindNamedControls(form)), random_(seed) {
        fields_ = {Text(0), Text(1), Text(2)};
    }

    // Performs the actions, each posted after the one before, so that those
    // made while a run is under way happen between two of its steps.
    void Run() {
        QTimer::singleShot(0, &form_, [this] { Act(); });
        while (done_ < kActions && failure_.isEmpty()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // Let the runs still under way finish.
        while (form_.RunUnderWay()) {
            QApplication::processEvents();
        }
        // Inside runs the commands are locked, so most clicks above start nothing:
        // a last round of undisturbed encryptions on whatever the monkey left.
        for (int round = 0; round < 20 && failure_.isEmpty(); ++round) {
            MoveSlider(c_.settings_table_width);
            TypeInto(0);
            Click(c_.Button1, RunKind::kEncrypt, true);
        }
    }

    const QString& failure() const { return failure_; }
    int encryptions_checked() const { return encryptions_checked_; }
    int actions_in_runs() const { return actions_in_runs_; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString Text(int field) const {
        switch (field) {
            case 0:
                return c_.edit_source_text->Text();
            case 1:
                return c_.edit_key_text->Text();
            default:
                return c_.edit_kriptogramma_text->Text();
        }
    }
    QWidget* Field(int field) const {
        switch (field) {
            case 0:
                return c_.edit_source_text;
            case 1:
                return c_.edit_key_text;
            default:
                return c_.edit_kriptogramma_text;
        }
    }

    QString RandomText() {
        static const QString pieces[] = {
            QStringLiteral("abc"),
            QStringLiteral(u"Шифр"),
            QStringLiteral(u"███"),
            QStringLiteral(u"\U0001F600"),
            QStringLiteral("\n"),
            QStringLiteral(" "),
            QStringLiteral("1"),
            QStringLiteral("0"),
            QStringLiteral("1000000101010000"),
            QStringLiteral("AMNEIFJBKCODPGHL"),
            QStringLiteral(u"ёЁ\t"),
        };
        QString text;
        const int count = 1 + Pick(4);
        for (int i = 0; i < count; ++i) {
            text += pieces[Pick(static_cast<int>(std::size(pieces)))];
        }
        return text;
    }

    void Act() {
        if (done_ >= kActions || !failure_.isEmpty()) {
            return;
        }
        ++done_;
        if (!runs_.empty()) {
            ++actions_in_runs_;
        }
        const int choice = Pick(12);
        // Some encryptions run undisturbed, so that their result can be checked;
        // for every other action the next one is posted first, so that it happens
        // inside the run that this one may start.
        const bool undisturbed = (choice == 7 || choice == 8) && Pick(2) == 0;
        if (!undisturbed) {
            QTimer::singleShot(0, &form_, [this] { Act(); });
        }
        switch (choice) {
            case 0:
            case 1:
                TypeInto(Pick(3));
                break;
            case 2:
                Paste(Pick(3));
                break;
            case 3:
                MoveSlider(Pick(2) == 0 ? c_.settings_table_width : c_.settings_animation_speed);
                break;
            case 4:
                form_.resize(TForm1::kDesignClientSize.width() + Pick(500),
                             TForm1::kDesignClientSize.height() + Pick(400));
                break;
            case 5:
                SelectOnBoard();
                break;
            case 6:
                PrepareValidDecryption();
                break;
            case 7:
            case 8:
                Click(c_.Button1, RunKind::kEncrypt, undisturbed);
                break;
            default:
                Click(c_.Button2, RunKind::kDecrypt, false);
                break;
        }
        CheckInvariants();
        if (undisturbed) {
            QTimer::singleShot(0, &form_, [this] { Act(); });
        }
    }

    void TypeInto(int field) {
        Field(field)->setFocus();
        zilmarin::testing::Type(Field(field), RandomText());
        fields_[field] = Text(field);
    }

    void Paste(int field) {
        const bool huge = Pick(8) == 0;
        QApplication::clipboard()->setText(huge ? QString(100000, u'Ж') + u'\n' : RandomText());
        Field(field)->setFocus();
        if (field == 0) {
            c_.edit_source_text->paste();
        } else {
            static_cast<MemoField*>(Field(field))->paste();
        }
        fields_[field] = Text(field);
    }

    void MoveSlider(QSlider* slider) {
        slider->setFocus();
        static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        QTest::keyClick(slider, keys[Pick(static_cast<int>(std::size(keys)))]);
        if (slider == c_.settings_animation_speed) {
            slider->setValue(100);  // the move has run its handler; runs stay fast
        }
        fields_[0] = Text(0);  // the size slider may cut the source text
    }

    void SelectOnBoard() {
        QWidget* viewport = c_.table_block->viewport();
        const QPoint from(Pick(viewport->width()), Pick(viewport->height()));
        const QPoint to(Pick(viewport->width()), Pick(viewport->height()));
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }

    void PrepareValidDecryption() {
        // A key and a cryptogram as an encryption leaves them, or the worked example.
        if (Pick(2) == 0) {
            c_.edit_key_text->SetText(QStringLiteral("1000000101010000"));
            c_.edit_kriptogramma_text->SetText(QStringLiteral("AMNEIFJBKCODPGHL"));
        } else {
            const int size = 2 + Pick(4);
            QString key(4 * size * size, u'0');
            for (int i = 0; i < size * size; ++i) {
                key[Pick(static_cast<int>(key.size()))] = u'1';
            }
            c_.edit_key_text->SetText(key);
            c_.edit_kriptogramma_text->SetText(QString(key.size() + Pick(3), u'щ'));
        }
        fields_[1] = Text(1);
        fields_[2] = Text(2);
    }

    void Click(QPushButton* button, RunKind kind, bool undisturbed) {
        const bool starts =
            button->isEnabled() &&
            (kind == RunKind::kEncrypt
                 ? CheckEncryptInput(ToU16(Text(0))) == InputRefusal::kNone
                 : CheckDecryptInput(ToU16(Text(1)), ToU16(Text(2))) == InputRefusal::kNone);
        // Armed only when a box is due: a stray one would close a later box instead.
        const bool box_due = button->isEnabled() && !starts;
        const auto seen = box_due ? CloseNextBox(static_cast<CloseBy>(Pick(3)))
                                  : std::make_shared<zilmarin::testing::SeenBox>();
        const QString source = Text(0);
        if (starts) {
            runs_.push_back(kind);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (!starts) {
            if (box_due && seen->title != QStringLiteral("Warning")) {
                Fail(QStringLiteral("a refused command showed no warning"));
            }
            return;
        }
        runs_.pop_back();
        const int size = c_.settings_table_width->value();
        if (runs_.empty() && (form_.TableModel().ColumnCount() != 2 * size ||
                              form_.TableModel().RowCount() != 2 * size)) {
            Fail(QStringLiteral("after a run the board is not 2N × 2N"));
        }
        for (int field = 0; field < 3; ++field) {
            fields_[field] = Text(field);
        }
        // A source longer than the board (left by a decryption) goes round the stencil
        // more than once and has no whole cryptogram: only a fitting one is checked.
        if (undisturbed && runs_.empty() && source.size() <= 4 * size * size) {
            CheckEncryption(source);
        }
    }

    void CheckEncryption(QString source) {
        const QString key = Text(1);
        const QString kriptogramma = Text(2);
        if (CheckDecryptInput(ToU16(key), ToU16(kriptogramma)) != InputRefusal::kNone ||
            key.count(u'1') * 4 != key.size()) {
            Fail(QStringLiteral("an encryption left an invalid key"));
            return;
        }
        zilmarin::testing::FakeWindow fake(MakeRandomSource(1));
        GrilleEngine engine(fake);
        fake.SetKeyText(ToU16(key));
        fake.SetCryptogramText(ToU16(kriptogramma));
        engine.DecryptText();
        source.replace(u' ', u'_');
        if (!ToQString(fake.SourceText()).startsWith(source)) {
            Fail(QStringLiteral("a cryptogram did not decrypt to its text"));
        }
        ++encryptions_checked_;
    }

    void CheckInvariants() {
        const int limit = c_.edit_source_text->UserLimit();
        const QString expected[] = {
            QStringLiteral(u"Исходный текст (%1 из %2)").arg(Text(0).size()).arg(limit),
            QStringLiteral(u"Ключ криптограммы (%1)").arg(Text(1).size()),
            QStringLiteral(u"Криптограмма (%1)").arg(Text(2).size()),
        };
        const QLabel* labels[] = {c_.label_source_text, c_.Label_key_text,
                                  c_.Label_kriptogramma_text};
        for (int i = 0; i < 3; ++i) {
            if (labels[i]->text() != expected[i]) {
                Fail(QStringLiteral("counter %1 reads %2").arg(i).arg(labels[i]->text()));
            }
        }
        if (limit != 4 * c_.settings_table_width->value() * c_.settings_table_width->value()) {
            Fail(QStringLiteral("the source limit does not follow the size"));
        }
        const int size = c_.settings_table_width->value();
        const Board& board = form_.TableModel();
        if (runs_.empty() && !(board.ColumnCount() == size && board.RowCount() == size) &&
            !(board.ColumnCount() == 2 * size && board.RowCount() == 2 * size)) {
            Fail(QStringLiteral("between runs the board is neither N × N nor 2N × 2N"));
        }
        // What the user typed stays, unless a run under way writes that field.
        const bool encrypting =
            std::find(runs_.begin(), runs_.end(), RunKind::kEncrypt) != runs_.end();
        const bool decrypting =
            std::find(runs_.begin(), runs_.end(), RunKind::kDecrypt) != runs_.end();
        const bool written[] = {decrypting, encrypting, encrypting};
        for (int field = 0; field < 3; ++field) {
            if (!written[field] && Text(field) != fields_[field]) {
                Fail(QStringLiteral("field %1 lost what the user typed").arg(field));
            }
            fields_[field] = Text(field);
        }
    }

    void Fail(const QString& what) {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("action %1: %2").arg(done_).arg(what);
        }
    }

    TForm1& form_;
    const zilmarin::testing::NamedControls c_;
    std::mt19937 random_;
    std::vector<RunKind> runs_;
    std::array<QString, 3> fields_;
    int done_ = 0;
    int actions_in_runs_ = 0;
    int encryptions_checked_ = 0;
    QString failure_;
};

}  // namespace

void MonkeyTest::thousandsOfRandomActionsBreakNothing() {
    const QByteArray chosen = qgetenv("ZILMARIN_MONKEY_SEED");
    const std::uint32_t seed = chosen.isEmpty() ? 20261215u : chosen.toUInt();
    const auto form = zilmarin::testing::MakeForm(seed);
    form->settings_animation_speed->setValue(100);
    Monkey monkey(*form, seed);
    monkey.Run();
    QVERIFY2(monkey.failure().isEmpty(),
             qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(monkey.failure())));
    std::fprintf(stderr, "monkey seed %u: %d actions, %d inside runs, %d encryptions checked\n",
                 seed, kActions, monkey.actions_in_runs(), monkey.encryptions_checked());
    QVERIFY(monkey.actions_in_runs() > 100);
    QVERIFY(monkey.encryptions_checked() > 10);
}
