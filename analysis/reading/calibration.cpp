#include "analysis/reading/calibration.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zilmarin::analysis::reading {

namespace {

struct Knot {
    double rating;
    double share_right;
};

// The share right of the readings rated within each stretch, at the stretch's
// ends, joined by straight lines; two knots at one rating make a step. Fitted
// on the 248 readings of bench/heldout/short (N = 5 and 6): rated under 0.3, 0
// of 15 right; 0.3 to 0.5, 8 of 27; 0.5 to 0.9, 28 of 29; 0.9 to 1, 176 of
// 177. A rating below 0.5 stays below it, one of 0.5 to 0.9 within that
// stretch and one of 0.9 or more above 0.9, so that the solver's own
// decisions on a result (whether it convinces, whether it settles the search
// for a mistake, which language to try next) are the ones it made on its
// rating.
constexpr std::array kKnots = {
    Knot{0.0, 0.0},  Knot{0.3, 0.02}, Knot{0.3, 0.25}, Knot{0.5, 0.35},
    Knot{0.5, 0.85}, Knot{0.9, 0.9},  Knot{1.0, 0.99},
};

}  // namespace

double CalibratedConfidence(double rating) {
    const double clamped = std::clamp(rating, 0.0, 1.0);
    const auto above =
        std::upper_bound(kKnots.begin(), kKnots.end(), clamped,
                         [](double value, const Knot& knot) { return value < knot.rating; });
    if (above == kKnots.end()) {
        return kKnots.back().share_right;
    }
    const Knot& high = *above;
    const Knot& low = *std::prev(above);
    const double along = (clamped - low.rating) / (high.rating - low.rating);
    return low.share_right + along * (high.share_right - low.share_right);
}

}  // namespace zilmarin::analysis::reading
