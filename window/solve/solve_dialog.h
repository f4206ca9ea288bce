#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "common/break_flow/break_verdict.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zilmarin {

class StatusLine;

// A solve beside the main window, from its start to the user's decision. It
// blocks nothing: the main window stays usable, as during a run.
//
// First it asks what is known of the message: words in it and its start, both
// optional, and Start (Enter) begins the search; a warning stands above them
// when the message looks too short to have one answer.
// While the search runs: the time since it began, the best text so far and a
// Cancel button; Cancel, Esc and the close button all ask for the search to stop.
// Then the verdict: the text found with its fill greyed, how sure the solver is
// and why it stopped, and the buttons to put the result into the fields, to put
// back what the fields held before, and to close. Finish() closes it without
// asking.
class SolveDialog : public QDialog {
    Q_OBJECT

public:
    explicit SolveDialog(QWidget* parent = nullptr);
    // The field the dialog must leave in sight: it stands beside the window,
    // or above or below the field, wherever the screen has room.
    void KeepInSight(QWidget* field);
    // Said before the search: the message looks too short to be unique.
    void ShowNotice(const QString& notice);
    // The words typed as known, each a word, and the known start, as typed.
    QStringList KnownWords() const;
    QString KnownStart() const;
    // Why the search cannot start with what was typed; the dialog goes on asking.
    void ShowProblem(const QString& problem);
    // From asking to searching, for at most `limit` seconds (0: no limit).
    void BeginSearch(double limit);
    // From a verdict that nothing reads back to searching, to the time limit.
    void SearchAgain(double limit);

    // The best text so far, found `seconds` after the start.
    void ShowBest(const QString& text, double seconds);
    // The search is over: what it found, for the user to take or leave.
    void ShowVerdict(const BreakVerdict& verdict);
    // Whether the fields hold the result now (Insert done, not yet put back).
    void ShowInserted(bool inserted);
    // Whether the window may take a change of its fields now (no run under way).
    void AllowChanges(bool allowed);
    void Finish();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void StartRequested();
    void CancelRequested();
    void InsertRequested();
    void RestoreRequested();
    void SearchLongerRequested();

private:
    void ShowElapsed();
    void ShowText(const BreakVerdict& verdict);
    void ShowKeyDrawing(const QString& drawing);
    // The parts of the dialog, made by the constructor in this order.
    void MakeQuestions();
    void MakeResultParts();
    void MakeButtons();
    void LayOut();
    void UpdateButtons();
    void Place();
    // Tall enough for every line at its width, the whole key drawing included.
    void FitContents();

    QLabel* notice_ = nullptr;
    QWidget* questions_ = nullptr;
    QLineEdit* known_words_ = nullptr;
    QLineEdit* known_start_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QLabel* best_caption_ = nullptr;
    QPlainTextEdit* best_text_ = nullptr;
    StatusLine* verdict_ = nullptr;
    QLabel* board_note_ = nullptr;
    QPlainTextEdit* key_drawing_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* search_longer_ = nullptr;
    QPointer<QWidget> keep_in_sight_;
    QElapsedTimer clock_;
    QTimer ticks_;
    double limit_ = 0;
    bool finished_ = false;
    bool convincing_ = false;
    bool inserted_ = false;
    bool fits_the_window_ = true;
    bool changes_allowed_ = true;
};

}  // namespace zilmarin
