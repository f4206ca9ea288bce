#include "window/solve/solve_command.h"

#include <QCloseEvent>

#include "engine/stencil_board.h"
#include "grille/key_format.h"
#include "window/form/Unit1.h"
#include "window/form/busy_state.h"
#include "window/form/messages.h"
#include "window/form/warning_box.h"
#include "window/solve/solve_dialog.h"
#include "window/solve/solve_session.h"
#include "window/solve/solve_text.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
SolveCommand* FindCommand(TForm1& form) {
    return form.findChild<SolveCommand*>(QString(), Qt::FindDirectChildrenOnly);
}

SolveCommand& CommandOf(TForm1& form) {
    SolveCommand* command = FindCommand(form);
    return command != nullptr ? *command : *new SolveCommand(form);
}
}  // namespace

void CrackCryptogram(TForm1& form) {
    CommandOf(form).Start();
}

void SetFirstLookSeconds(TForm1& form, double seconds) {
    CommandOf(form).SetFirstLookSeconds(seconds);
}

bool SolveUnderWay(TForm1& form) {
    const SolveCommand* const command = FindCommand(form);
    return command != nullptr && command->UnderWay();
}

SolveCommand::SolveCommand(TForm1& form) : QObject(&form), form_(form) {
    form_.installEventFilter(this);
    // The cells a verdict marked belong to the board it drew; a run draws another.
    connect(&form_.Busy(), &BusyState::Changed, this, [this](Activity now) {
        if (now != Activity::kIdle) {
            form_.table_block->SetMarkedCells({});
        }
    });
}

// Only the worker is stopped here: the window's controls may be gone already.
SolveCommand::~SolveCommand() = default;

void SolveCommand::Start() {
    if (UnderWay() || !form_.Busy().IsIdle()) {
        return;
    }
    // A new solve replaces the verdict of the last one, still on screen.
    CloseDialog();
    analysis::SolveRequest request;
    request.first_look_seconds = first_look_seconds_;
    request.cryptogram = ToU16(form_.edit_kriptogramma_text->Text());
    if (request.cryptogram.empty()) {
        ShowWarning(&form_, messages::KriptogrammaEmpty());
        return;
    }
    analysis::SolvePreparation preparation = analysis::PrepareSolve(std::move(request));
    if (!preparation.ready) {
        ShowWarning(&form_, SolveText(*RefusalLine(*preparation.refusal)));
        return;
    }
    flow_.Ask();
    Lock();
    dialog_ = new SolveDialog(&form_);
    warned_before_ = preparation.ready->short_message;
    if (preparation.ready->short_message) {
        dialog_->ShowNotice(SolveText(ShortMessageLine(*preparation.ready->short_message)));
    }
    pending_ = std::move(preparation.ready);
    connect(dialog_, &SolveDialog::StartRequested, this, &SolveCommand::BeginSearch);
    connect(dialog_, &SolveDialog::CancelRequested, this, &SolveCommand::Cancel);
    connect(dialog_, &SolveDialog::InsertRequested, this, &SolveCommand::Insert);
    connect(dialog_, &SolveDialog::RestoreRequested, this, &SolveCommand::Restore);
    connect(dialog_, &SolveDialog::SearchLongerRequested, this, &SolveCommand::SearchLonger);
    connect(dialog_, &QDialog::finished, this, &SolveCommand::DialogClosed);
    // A run must not find its fields changed under it.
    connect(&form_.Busy(), &BusyState::Changed, dialog_, [dialog = dialog_.data()](Activity now) {
        dialog->AllowChanges(now == Activity::kIdle);
    });
    // It leaves the cryptogram it reads in sight.
    dialog_->KeepInSight(form_.edit_kriptogramma_text);
    dialog_->show();
}

void SolveCommand::BeginSearch() {
    if (!pending_ || dialog_ == nullptr || flow_.Phase() != BreakPhase::kAsking) {
        return;
    }
    std::vector<std::u16string> words;
    for (const QString& word : dialog_->KnownWords()) {
        words.push_back(ToU16(word));
    }
    if (const auto refusal =
            analysis::SetKnownText(*pending_, std::move(words), ToU16(dialog_->KnownStart()))) {
        dialog_->ShowProblem(SolveText(*RefusalLine(*refusal)));
        return;
    }
    const double limit = pending_->request.seconds;
    flow_.Search();
    Search(std::move(*pending_));
    pending_.reset();
    dialog_->BeginSearch(limit);
}

void SolveCommand::Search(analysis::PreparedSolve prepared) {
    searched_ = prepared;
    session_ = std::make_unique<SolveSession>(std::move(prepared));
    connect(session_.get(), &SolveSession::Improved, this, &SolveCommand::ShowBest);
    connect(session_.get(), &SolveSession::Finished, this, &SolveCommand::Finish);
}

void SolveCommand::SearchLonger() {
    if (!searched_ || dialog_ == nullptr || !form_.Busy().IsIdle() || !flow_.SearchLonger()) {
        return;
    }
    analysis::PreparedSolve again = *searched_;
    analysis::SearchWhileNothingReads(again);
    Lock();
    const double limit = again.request.seconds;
    Search(std::move(again));
    dialog_->SearchAgain(limit);
}

void SolveCommand::Cancel() {
    if (!flow_.Cancel()) {
        return;
    }
    session_.reset();
    pending_.reset();
    CloseDialog();
    form_.TableModel() = board_before_;
    form_.table_block->PaintNow();
    Unlock();
}

bool SolveCommand::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Close) {
        if (UnderWay()) {
            Cancel();
        } else {
            CloseDialog();
        }
    }
    return QObject::eventFilter(watched, event);
}

void SolveCommand::Lock() {
    board_before_ = form_.TableModel();
    form_.Busy().Enter(Activity::kSolving);
}

void SolveCommand::Unlock() {
    form_.Busy().Leave();
}

void SolveCommand::ShowStencil(const Stencil& stencil) {
    // A grille of an odd side has no stencil the board can show.
    if (stencil.Size() == 0) {
        return;
    }
    DrawStencil(form_.TableModel(), KeyText(stencil));
    form_.table_block->PaintNow();
}

void SolveCommand::ShowBest(const SolveSnapshot& best) {
    ShowStencil(best.stencil);
    if (dialog_ != nullptr) {
        dialog_->ShowBest(best.text, best.seconds);
    }
}

void SolveCommand::Finish(const std::optional<analysis::SolveResult>& result) {
    // Its worker has posted its last: it ends at once. Not deleted inside its own signal.
    session_.release()->deleteLater();
    // The board goes back too: the stencil found is the user's to take or leave.
    form_.TableModel() = board_before_;
    form_.table_block->PaintNow();
    Unlock();
    if (!result || dialog_ == nullptr || !flow_.Finish(MakeBreakVerdict(*result, warned_before_))) {
        flow_.Fail();
        CloseDialog();
        return;
    }
    dialog_->ShowVerdict(*flow_.Verdict());
    dialog_->AllowChanges(form_.Busy().IsIdle());
}

BreakFields SolveCommand::FieldsNow() const {
    return {form_.settings_table_width->value(), form_.Rule(), ToU16(form_.edit_key_text->Text()),
            ToU16(form_.edit_source_text->Text()), ToU16(form_.edit_kriptogramma_text->Text())};
}

void SolveCommand::PutFields(const BreakFields& fields, bool rule_first) {
    if (rule_first) {
        form_.SetRule(fields.rule);
    }
    form_.settings_table_width->setValue(fields.size);
    if (!rule_first) {
        form_.SetRule(fields.rule);
    }
    form_.edit_key_text->SetText(ToQString(fields.key));
    form_.edit_source_text->SetText(ToQString(fields.source));
    // Changed only when a mistake in it was undone, or is put back.
    const QString cryptogram = ToQString(fields.cryptogram);
    if (form_.edit_kriptogramma_text->Text() != cryptogram) {
        form_.edit_kriptogramma_text->SetText(cryptogram);
    }
}

void SolveCommand::MarkCells(const std::vector<std::size_t>& cells) {
    const int side = 2 * form_.settings_table_width->value();
    std::vector<CellPosition> marked;
    for (const std::size_t cell : cells) {
        const int index = static_cast<int>(cell);
        if (index < side * side) {
            marked.push_back({index % side, index / side});
        }
    }
    form_.table_block->SetMarkedCells(std::move(marked));
}

void SolveCommand::Insert() {
    if (!form_.Busy().IsIdle()) {
        return;
    }
    const Board board = form_.TableModel();
    const auto fields = flow_.Insert(FieldsNow());
    if (!fields) {
        return;
    }
    board_before_insert_ = board;
    // As a decryption: the rule and the size slider to the key's (its handler
    // runs), the stencil on the board, then the fields, each with its counter.
    PutFields(*fields, true);
    DrawStencil(form_.TableModel(), fields->key);
    MarkCells(flow_.Verdict()->mistake_cells);
    form_.table_block->PaintNow();
    dialog_->ShowInserted(true);
}

void SolveCommand::Restore() {
    if (!form_.Busy().IsIdle()) {
        return;
    }
    const auto before = flow_.Restore();
    if (!before) {
        return;
    }
    PutFields(*before, false);
    form_.TableModel() = std::move(board_before_insert_);
    form_.table_block->SetMarkedCells({});
    form_.table_block->PaintNow();
    dialog_->ShowInserted(false);
}

void SolveCommand::DialogClosed() {
    // Closed by the user after the search: what the fields hold stays.
    if (!UnderWay()) {
        CloseDialog();
    }
}

void SolveCommand::CloseDialog() {
    SolveDialog* const dialog = dialog_;
    dialog_ = nullptr;
    flow_.Close();
    searched_.reset();
    form_.table_block->SetMarkedCells({});
    if (dialog != nullptr) {
        disconnect(dialog, nullptr, this, nullptr);
        dialog->Finish();
        // Not deleted at once: a Cancel comes from inside one of its handlers.
        dialog->deleteLater();
    }
}

}  // namespace zilmarin
