#pragma once

#include <array>

namespace zilmarin {

// The zooms a step of the board's zoom lands on, in the window and the page
// alike, so that a user can count on them (100 %, 110 %, 125 %, …); the first
// and the last are the zoom's range.
inline constexpr std::array kBoardZoomSteps{0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                            1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0, 6.0};

}  // namespace zilmarin
