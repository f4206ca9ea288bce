#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "presentation/step_schedule.h"

class QEventLoop;

namespace zilmarin {

class BoardGrid;

// The four things a run does to the screen: select, paint at once, pause, and
// let the window's events through.
//
// A pause keeps the window alive: it runs a nested event loop until its time is
// up, so the user's handlers may run inside it. The StepDisplay (and its grid)
// must therefore not be destroyed from such a handler while a pause is under
// way; closing the window calls Abandon() instead.
class StepDisplay : public QObject {
    Q_OBJECT

public:
    explicit StepDisplay(BoardGrid& grid, QObject* parent = nullptr);
    ~StepDisplay() override;

    StepDisplay(const StepDisplay&) = delete;
    StepDisplay& operator=(const StepDisplay&) = delete;

    void SelectCell(int column, int row);
    // Select, show the board as it is now, pause, let events through.
    void ShowStep(int column, int row, int pause_ms);
    void ShowRegion(int left, int top, int right, int bottom, int pause_ms);
    // Pause and let events through; the picture stays.
    void PauseRun(int pause_ms);

    // A run begins: its first pause runs whole, whenever the last run ended.
    void StartRun() { schedule_.Restart(); }

    // The window is gone: end the pause under way, and from now on pause and
    // paint nothing, so the rest of the run takes no time.
    void Abandon();
    bool Abandoned() const { return abandoned_; }

private:
    void Pause(int pause_ms);

    BoardGrid& grid_;
    QTimer wake_;
    // The innermost pause's loop, if a pause is under way.
    QEventLoop* loop_ = nullptr;
    bool abandoned_ = false;
    QElapsedTimer clock_;
    StepSchedule schedule_;
};

}  // namespace zilmarin
