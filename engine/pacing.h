#pragma once

namespace zilmarin {

// Every pause of a run is a whole multiple of (100 - speed) milliseconds.
constexpr int PauseUnit(int speed) {
    return 100 - speed;
}
constexpr int StepDelay(int speed) {
    return 5 * PauseUnit(speed);
}
constexpr int QuadrantHighlightPause(int speed) {
    return 15 * PauseUnit(speed);
}
constexpr int MarkedHolesPause(int speed) {
    return 20 * PauseUnit(speed);
}

}  // namespace zilmarin
