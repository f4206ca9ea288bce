#include "window/solve/solve_session.h"

#include <QMetaObject>
#include <utility>

#include "window/text/text_convert.h"

namespace zilmarin {

SolveSession::SolveSession(analysis::PreparedSolve prepared, QObject* parent) : QObject(parent) {
    worker_ = std::jthread([this, prepared = std::move(prepared)](std::stop_token stop) {
        Work(std::move(stop), prepared);
    });
}

template <typename Signal>
void SolveSession::Post(Signal signal) {
    // Queued: the call waits for this object's thread and is dropped with the object.
    QMetaObject::invokeMethod(this, std::move(signal), Qt::QueuedConnection);
}

void SolveSession::Work(std::stop_token stop, const analysis::PreparedSolve& prepared) {
    const auto improved = [this](const analysis::SolveProgress& progress) {
        Post([this, best = SolveSnapshot{progress.stencil, ToQString(progress.text),
                                         progress.seconds}] { emit Improved(best); });
    };
    analysis::SolveReport report = analysis::RunSolve(prepared, stop, improved);
    if (stop.stop_requested()) {
        return;  // the user has given up on it: no answer
    }
    Post([this, result = std::move(report.result)] { emit Finished(result); });
}

}  // namespace zilmarin
