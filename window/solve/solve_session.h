#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/solve.h"
#include "grille/stencil.h"

namespace zilmarin {

// The best stencil so far, as the window shows it.
struct SolveSnapshot {
    Stencil stencil;
    QString text;
    double seconds = 0;
};

// One solve on a worker thread of its own, started at construction.
//
// The worker touches no board and no widget: it posts plain values to this
// object's thread, where they arrive as signals. Destroying the session stops the
// worker and waits for it (it ends within a few hundredths of a second); what it
// had posted and not yet delivered goes with the session.
class SolveSession : public QObject {
    Q_OBJECT

public:
    explicit SolveSession(analysis::PreparedSolve prepared, QObject* parent = nullptr);
    ~SolveSession() override = default;

    SolveSession(const SolveSession&) = delete;
    SolveSession& operator=(const SolveSession&) = delete;

signals:
    void Improved(const zilmarin::SolveSnapshot& best);
    // The search is over: the key and text found, or nothing when the solver
    // refused the cryptogram.
    void Finished(const std::optional<zilmarin::analysis::SolveResult>& result);

private:
    void Work(std::stop_token stop, const analysis::PreparedSolve& prepared);
    // Runs `signal` on this object's thread, unless the session is gone by then.
    template <typename Signal>
    void Post(Signal signal);

    // Last, so that it is stopped and joined first, while all it posts to exists.
    std::jthread worker_;
};

}  // namespace zilmarin
