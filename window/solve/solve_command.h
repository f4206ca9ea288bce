#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/solve.h"
#include "common/break_flow/break_flow.h"
#include "engine/board.h"
#include "window/solve/solve_session.h"

namespace zilmarin {

class TForm1;
class SolveDialog;
class SolveSession;
struct SolveSnapshot;

// Анализ → Взломать криптограмму…: finds the key and the text of the cryptogram
// field without its key. The best stencil so far is shown on the board while a
// progress dialog runs; at the end the dialog shows the verdict, and the key and
// the text go into their fields, as a decryption leaves them, only when the user
// asks, who can then put the fields back. The window is never blocked.
void CrackCryptogram(TForm1& form);

// Whether a solve is under way in the window.
bool SolveUnderWay(TForm1& form);

// The shortest first look of the window's later solves (the product's
// analysis::kFirstLookSeconds until set): a test that wants the verdict on a
// text in no language sooner than the product gives it sets less.
void SetFirstLookSeconds(TForm1& form, double seconds);

// The window's side of a solve: the checks before it, the controls it locks, the
// board it draws on, and the fields it fills when asked. Cancel, and closing the
// window, stop the worker at once and leave the fields and the board as they were.
//
// Putting the fields back is a button of the verdict dialog, beside the one that
// filled them, for as long as the dialog stays open: Ctrl+Z belongs to the field
// that has the keyboard (its own typing), and the result changes three fields
// and the board at once, which no one field's undo could take back.
class SolveCommand : public QObject {
    Q_OBJECT

public:
    explicit SolveCommand(TForm1& form);
    ~SolveCommand() override;

    void Start();
    void Cancel();
    // Asking what is known, or searching.
    bool UnderWay() const { return flow_.UnderWay(); }
    void SetFirstLookSeconds(double seconds) { first_look_seconds_ = seconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BeginSearch();
    void Lock();
    void Unlock();
    void ShowStencil(const Stencil& stencil);
    void ShowBest(const SolveSnapshot& best);
    void Finish(const std::optional<analysis::SolveResult>& result);
    void Insert();
    void Restore();
    BreakFields FieldsNow() const;
    // The fields as the break flow says. Put back, the size goes first: its
    // handler cuts the source field to the size's limit and clears the board.
    void PutFields(const BreakFields& fields, bool rule_first);
    void MarkCells(const std::vector<std::size_t>& cells);
    void CloseDialog();
    void DialogClosed();
    void SearchLonger();
    // Starts the search of a checked request.
    void Search(analysis::PreparedSolve prepared);

    TForm1& form_;
    double first_look_seconds_ = analysis::kFirstLookSeconds;
    std::unique_ptr<SolveSession> session_;
    QPointer<SolveDialog> dialog_;
    // The board before the search drew on it, for its end or a cancel to put back.
    Board board_before_;
    // The break's phase, its verdict until the dialog closes, and the fields
    // that Insert changed, for Restore to put back exactly.
    BreakFlow flow_;
    // The board before Insert drew the key on it.
    Board board_before_insert_;
    // The warning shown before the search, which its verdict may take back.
    std::optional<analysis::ShortMessageWarning> warned_before_;
    // The search asked for, while the dialog asks what is known of the message.
    std::optional<analysis::PreparedSolve> pending_;
    // The request last searched, for a longer search of the same.
    std::optional<analysis::PreparedSolve> searched_;
};

// The warnings of the command: two lines, a carriage return between them.
}  // namespace zilmarin
