#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace zilmarin {

// When each pause of a run ends, so that a run keeps one cadence.
//
// A step is shown every pause: the time spent painting and handling events
// after the last pause ended is taken from the next pause, by a tenth of it at
// most, so a run lasts the sum of its pauses however long its steps take to
// paint. A pause is never lengthened, and one that starts after a gap (the
// first of a run, or after the window was busy) runs whole.
class StepSchedule {
public:
    using Clock = std::chrono::nanoseconds;  // time on one monotonic clock

    // Longer than this since the last pause ended, and the schedule starts anew.
    static constexpr Clock kGap = std::chrono::milliseconds(50);

    // When a pause of `length` that starts at `now` is to end.
    Clock Deadline(Clock now, Clock length) const {
        Clock start = now;
        if (due_ && now >= *due_ && now - *due_ <= kGap) {
            start = now - std::min(now - *due_, length / 10);
        }
        return start + length;
    }

    // A pause has ended; the next one keeps time from its deadline.
    void Ended(Clock deadline) { due_ = deadline; }

    // The next pause begins a new schedule (a new run).
    void Restart() { due_.reset(); }

private:
    std::optional<Clock> due_;
};

}  // namespace zilmarin
