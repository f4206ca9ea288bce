#include "analysis/reading/calibration.h"

#include <gtest/gtest.h>

namespace zilmarin::analysis::reading {
namespace {

// A higher rating never says less; a rating below 0.5 stays below it and one
// of 0.5 or more stays at or above it, so the search's decisions keep their
// meaning; the result is a share.
TEST(Calibration, KeepsTheOrderOfRatingsAndTheirSideOfOneHalf) {
    double previous = -1;
    for (int step = 0; step <= 1000; ++step) {
        const double rating = step / 1000.0;
        const double share = CalibratedConfidence(rating);
        EXPECT_GE(share, previous) << rating;
        EXPECT_GE(share, 0.0) << rating;
        EXPECT_LE(share, 1.0) << rating;
        EXPECT_EQ(share >= 0.5, rating >= 0.5) << rating;
        previous = share;
    }
    EXPECT_EQ(CalibratedConfidence(-0.5), CalibratedConfidence(0.0));
    EXPECT_EQ(CalibratedConfidence(1.5), CalibratedConfidence(1.0));
}

// What the held-out sentences measured: no reading rated under 0.3 was right;
// of those rated 0.3 to 0.5, about a quarter (8 of 28, then 6 of 23 and 8 of
// 30 again); of those rated 1, all but a few in a hundred.
TEST(Calibration, SaysTheShareOfSuchReadingsThatWereRight) {
    EXPECT_LE(CalibratedConfidence(0.2), 0.05);
    EXPECT_GE(CalibratedConfidence(0.4), 0.15);
    EXPECT_LE(CalibratedConfidence(0.4), 0.4);
    EXPECT_GE(CalibratedConfidence(1.0), 0.95);
}

}  // namespace
}  // namespace zilmarin::analysis::reading
