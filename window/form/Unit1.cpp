#include "window/form/Unit1.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>

#include "common/phrases.h"
#include "grille/convention.h"
#include "grille/input_checks.h"
#include "window/form/board_view.h"
#include "window/form/form_run_window.h"
#include "window/form/frame_centring.h"
#include "window/form/messages.h"
#include "window/form/pasted_key_offer.h"
#include "window/form/source_paste_note.h"
#include "window/form/warning_box.h"
#include "window/help/help_window.h"
#include "window/text/interface_language.h"
#include "window/text/rule_words.h"
#include "window/text/text_convert.h"

namespace zilmarin {

TForm1* Form1 = nullptr;

namespace {
const QColor kImageFill(0x25, 0x25, 0x25);
// Light enough on the dark fill to be read (a contrast of 5 to 1 and more).
const QColor kNoticeText(0x9A, 0x9A, 0x9A);
const QColor kVersionText(0x9A, 0x9A, 0x9A);

// Empty until the project has an address of its own.
QString MakerAddress() {
    return QStringLiteral(ZILMARIN_MAKER_ADDRESS);
}
}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, MenuBuilder build_menus, QWidget* parent)
    : QMainWindow(parent), random_(std::move(random)) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    title_ = QStringLiteral(u"Зильмарин");
    setWindowTitle(title_);
    CreateControls();
    step_display_ = std::make_unique<StepDisplay>(*table_block);
    run_window_ = std::make_unique<FormRunWindow>(*this, *step_display_, *random_);
    engine_ = std::make_unique<GrilleEngine>(*run_window_);
    engine_->SetFillerAlphabet(FillerAlphabetOf(LanguageOf()));
    menuBar()->setObjectName(QStringLiteral("menu_bar"));
    // Below the client area, so that no control leaves its place: shown only
    // while another rule than the window's is in force.
    rule_summary_ = new QLabel(this);
    rule_summary_->setObjectName(QStringLiteral("rule_summary"));
    statusBar()->addWidget(rule_summary_, 1);
    run_status_ = new StatusLine(this);
    run_status_->setObjectName(QStringLiteral("run_status"));
    statusBar()->addPermanentWidget(run_status_);
    statusBar()->hide();
    paste_note_ = std::make_unique<SourcePasteNote>(*statusBar(), *rule_summary_);
    connect(edit_source_text, &SourceLineEdit::PasteCut, this,
            [this](qsizetype pasted, qsizetype taken) {
                paste_note_->Show(pasted, taken, settings_table_width->value());
            });
    view_ = new BoardView(*this);
    menus_ = build_menus(*menuBar(), *this);
    // Only the size slider and the commands could pull the boards from under a
    // run or a solve, or open a dialog that would stall it; everything else
    // stays usable while they go on. The run control says which.
    std::vector<QWidget*> locked;
    for (const auto& [command, control] :
         {std::pair<FormCommand, QWidget*>{FormCommand::kEncrypt, Button1},
          {FormCommand::kDecrypt, Button2},
          {FormCommand::kTableWidth, settings_table_width}}) {
        if (LockedWhileBusy(command)) {
            locked.push_back(control);
        }
    }
    busy_ = std::make_unique<BusyState>(*table_block, std::move(locked));
    busy_->LockAlso(menus_.between_runs);
    ConnectHandlers();
    connect(step_display_.get(), &StepDisplay::RunStateChanged, this,
            [this] { ShowRunStateInTitle(); });
    connect(step_display_.get(), &StepDisplay::StepShown, this, [this] {
        if (ShownAsHeld(step_display_->State())) {
            ShowRunStateInTitle();
        }
    });
    connect(step_display_.get(), &StepDisplay::StageChanged, this, &TForm1::ShowRunStage);
    SetTabOrder();
    FormCreate();
    // The client area at its design size, the menu bar above it.
    resize(sizeHint());
    // Before the window first shows, so that it opens in its place.
    new FrameCentring(*this);
}

TForm1::~TForm1() {
    // Each goes before what it refers to (see the members); the other controls
    // go with the widget, after every member.
    engine_.reset();
    run_window_.reset();
    step_display_.reset();
    table_block = nullptr;
    grid_.reset();
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate() {
    const QString second_line = MakerAddress().isEmpty() ? tr("Справка — F1") : MakerAddress();
    Image_author_copyright->Draw(kImageFill, kNoticeText,
                                 tr("Учебный шифратор") + u'\r' + second_line);
    // A screen reader hears what a click does: the maker's site, or help without one.
    if (MakerAddress().isEmpty()) {
        Image_author_copyright->setToolTip(tr("Справка — F1"));
        Image_author_copyright->setAccessibleName(tr("Справка"));
        Image_author_copyright->setAccessibleDescription(
            tr("Щелчок открывает справку о поворотной решётке"));
    }
    // The version is the build's, as the about box and --version give it; the
    // picture is heard as it reads.
    const QString version = tr("Версия %1").arg(QStringLiteral(ZILMARIN_VERSION));
    Image_program_version->Draw(kImageFill, kVersionText, version);
    Image_program_version->setAccessibleName(version);

    // The fields start empty, so emptying them changes nothing: their handlers
    // are run here instead, as the emptying would have run them.
    edit_kriptogramma_text->SetText({});
    edit_kriptogramma_textChange();
    edit_key_text->SetText({});
    Memo1Change();
    edit_source_text->SetText({});
    edit_source_textChange();
    // The design positions (2 and 1) differ, so both handlers run and derive the
    // labels, the board size and the source limit.
    settings_table_width->setValue(5);
    settings_animation_speed->setValue(93);
    UpdateSourceCounter();

    work_block = Board{};
    work_block.SetColumnCount(1);
    work_block.SetRowCount(1);

    client_->setMinimumSize(kDesignClientSize);
}

void TForm1::settings_table_widthChange() {
    const int size = settings_table_width->value();
    label_table_width->setText(messages::TableWidthCaption(size));
    label_table_width->adjustSize();
    if (!rule_.IsWindows()) {
        ShowRule();  // the rule's side follows the size
    }
    table_model_.SetColumnCount(size);
    table_model_.SetRowCount(size);
    RefreshBoard();
    LimitSource(true);
}

void TForm1::LimitSource(bool cut) {
    // One block of the rule: 4N² under the window's own.
    const int limit = static_cast<int>(BlockLength(rule_.ForSize(settings_table_width->value())));
    edit_source_text->SetUserLimit(limit);
    const QString source = edit_source_text->Text();
    if (cut && source.size() > limit) {
        edit_source_text->SetText(source.left(limit));
    } else {
        edit_source_textChange();
    }
}

void TForm1::ShowRule() {
    const QString summary = RuleSummary(rule_, settings_table_width->value());
    rule_summary_->setText(summary);
    rule_summary_->setVisible(!summary.isEmpty());
    ShowStatusBar();
    ShowRunStateInTitle();
}

void TForm1::ShowRunStage() {
    const std::optional<PhraseLine> line = step_display_->StatusLine();
    // The window's language is the default locale's, as the start set it.
    const InterfaceLanguage language = QLocale().language() == QLocale::English
                                           ? InterfaceLanguage::kEnglish
                                           : InterfaceLanguage::kRussian;
    const QString words = line ? QString::fromStdString(Words(*line, language)) : QString();
    run_status_->Say(words);
    DescribeBoard();
    ShowStatusBar();
}

void TForm1::ShowStatusBar() {
    statusBar()->setVisible(!rule_summary_->text().isEmpty() || !run_status_->text().isEmpty());
}

void TForm1::settings_animation_speedChange() {
    label_animation_speed->setText(
        messages::AnimationSpeedCaption(settings_animation_speed->value()));
    label_animation_speed->adjustSize();
}

void TForm1::Button1Click() {
    const int size = settings_table_width->value();
    const InputRefusal refusal = CheckEncryptInput(ToU16(edit_source_text->Text()), rule_, size);
    if (refusal == InputRefusal::kSourceEmpty) {
        ShowWarning(this, messages::SourceEmpty());
        return;
    }
    if (refusal != InputRefusal::kNone) {
        ShowWarning(this, RuleRefusalWords(refusal, 0, 0, rule_, size));
        return;
    }
    RunLocked([this] { engine_->EncryptText(); });
}

void TForm1::Button2Click() {
    const QString key = edit_key_text->Text();
    const QString kriptogramma = edit_kriptogramma_text->Text();
    const InputRefusal refusal = CheckDecryptInput(ToU16(key), ToU16(kriptogramma), rule_);
    switch (refusal) {
        case InputRefusal::kNone:
            RunLocked([this] {
                engine_->DecryptText();
                // A text longer than the field shows from its start, where it
                // is read, unless the user is in the field already.
                if (!edit_source_text->hasFocus()) {
                    edit_source_text->home(false);
                }
            });
            return;
        case InputRefusal::kKeyEmpty:
            ShowWarning(this, messages::KeyEmpty());
            return;
        case InputRefusal::kCryptogramEmpty:
            RefuseCryptogramEmpty(this, *edit_key_text, *edit_kriptogramma_text);
            return;
        case InputRefusal::kKeyWrongLength:
            RefuseKeyLength(this, *edit_key_text, *edit_kriptogramma_text);
            return;
        case InputRefusal::kCryptogramShorterThanKey:
            ShowWarning(this,
                        messages::KriptogrammaShorterThanKey(kriptogramma.size(), key.size()));
            return;
        case InputRefusal::kKeyNotSquare:
        case InputRefusal::kCryptogramNotWholeBlocks:
        case InputRefusal::kOddSideTooLarge:
            ShowWarning(this, RuleRefusalWords(refusal, key.size(), kriptogramma.size(), rule_,
                                               settings_table_width->value()));
            return;
        case InputRefusal::kSourceEmpty:
            return;
    }
}

void TForm1::edit_key_textChange() {
    Memo1Change();
}

void TForm1::edit_kriptogramma_textChange() {
    Label_kriptogramma_text->setText(
        messages::KriptogrammaCaption(edit_kriptogramma_text->Text().size()));
    Label_kriptogramma_text->adjustSize();
}

void TForm1::Memo1Change() {
    Label_key_text->setText(messages::KeyCaption(edit_key_text->Text().size()));
    Label_key_text->adjustSize();
}

void TForm1::Button3Click() {
    engine_->QuarterTurn();
    table_block->viewport()->update();
}

void TForm1::edit_source_textChange() {
    if (paste_note_) {
        paste_note_->Clear();
    }
    UpdateSourceCounter();
}

void TForm1::Image_author_copyrightClick() {
    if (MakerAddress().isEmpty()) {
        ShowHowItWorks(*this);
        return;
    }
    const QUrl address(MakerAddress());
    if (address.isValid() && address.scheme() == QStringLiteral("https")) {
        QDesktopServices::openUrl(address);
    }
}

void TForm1::FormShow() {}

void UpdateSourceCounter() {
    if (Form1 == nullptr) {
        return;
    }
    QLabel* label = Form1->label_source_text;
    label->setText(messages::SourceCaption(Form1->edit_source_text->Text().size(),
                                           Form1->edit_source_text->UserLimit()));
    label->adjustSize();
}

template <typename Run>
void TForm1::RunLocked(Run run) {
    if (!busy_->Enter(Activity::kRunning)) {
        return;
    }
    step_display_->StartRun();
    run();
    step_display_->EndRun();
    if (step_display_->Abandoned()) {
        return;
    }
    busy_->Leave();
}

void TForm1::RefreshBoard() {
    table_block->PaintNow();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::ShowRunStateInTitle() {
    QString title = title_;
    if (const QString rule = RuleSummary(rule_, settings_table_width->value()); !rule.isEmpty()) {
        title = tr("%1 — %2").arg(title, rule);
    }
    if (ShownAsHeld(step_display_->State())) {
        setWindowTitle(tr("%1 — пауза, шаг %2").arg(title).arg(step_display_->StepsShown()));
    } else {
        setWindowTitle(title);
    }
    DescribeBoard();
}

// A run keeps the keyboard on the board, and a screen reader speaks a change
// of the focused control's description: the board says the stage, and the
// step a held run waits at, as the title does.
void TForm1::DescribeBoard() {
    QString words = run_status_->text();
    if (words.isEmpty()) {
        return;  // before the first run the board keeps its own description
    }
    if (ShownAsHeld(step_display_->State())) {
        words = tr("%1 — пауза, шаг %2").arg(words).arg(step_display_->StepsShown());
    }
    if (words != table_block->accessibleDescription()) {
        table_block->setAccessibleDescription(words);
    }
}

void TForm1::SetRule(const GrilleRule& rule) {
    if (rule == rule_) {
        return;
    }
    rule_ = rule;
    ShowRule();
    // A text the field holds is never cut for a rule: the program may have set it.
    LimitSource(false);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (RunUnderWay()) {
        // The rest of the run drops its pauses and paints, so it ends at once and
        // the program with it.
        step_display_->Abandon();
    }
    event->accept();
}

}  // namespace zilmarin
