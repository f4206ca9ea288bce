#include <gtest/gtest.h>

#include <functional>

#include "engine/pacing.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;
using testing::RecordedStep;
using Kind = RecordedStep::Kind;

int CountKind(const std::vector<RecordedStep>& steps, Kind kind) {
    return static_cast<int>(std::count_if(
        steps.begin(), steps.end(), [kind](const RecordedStep& s) { return s.kind == kind; }));
}

TEST(Pacing, PausesAtTheDefaultsAndAtTheEnds) {
    const int table[][4] = {{93, 35, 105, 140}, {1, 495, 1485, 1980}, {100, 0, 0, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(StepDelay(row[0]), row[1]);
        EXPECT_EQ(QuadrantHighlightPause(row[0]), row[2]);
        EXPECT_EQ(MarkedHolesPause(row[0]), row[3]);
    }
}

TEST(Pacing, WholeRunsAtSizeFiveAndSpeed93) {
    EngineRig rig;
    rig.window.SetAnimationSpeed(93);
    rig.window.SetSourceText(u"the quick brown fox");
    rig.engine.EncryptText();
    const auto& steps = rig.window.steps;
    EXPECT_EQ(steps.size(), 330u);
    EXPECT_EQ(CountKind(steps, Kind::kCell), 325);
    EXPECT_EQ(CountKind(steps, Kind::kRegion), 4);
    EXPECT_EQ(CountKind(steps, Kind::kPause), 1);
    EXPECT_EQ(testing::TotalPause(steps), (65 * 25 + 80) * 7);
    // The highlights select whole quadrants, clockwise from the top left.
    std::vector<RecordedStep> regions;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(regions),
                 [](const RecordedStep& s) { return s.kind == Kind::kRegion; });
    EXPECT_EQ(regions[2], (RecordedStep{Kind::kRegion, 5, 5, 9, 9, 105}));
    EXPECT_EQ(regions[3], (RecordedStep{Kind::kRegion, 0, 5, 4, 9, 105}));
    EXPECT_EQ(steps[25 * 4 + 4 + 25].kind, Kind::kPause);

    rig.window.steps.clear();
    rig.engine.DecryptText();
    EXPECT_EQ(rig.window.steps.size(), 200u);
    EXPECT_EQ(testing::TotalPause(rig.window.steps), 40 * 25 * 7);
}

// The pause of every step of an encryption at size 2 whose speed moves from 93
// to 1 while the step with index `moved_at` is shown.
std::vector<int> PausesWithSpeedMovedAt(std::size_t moved_at, bool decrypt = false) {
    EngineRig rig;
    rig.window.SetTableWidth(2);
    rig.window.SetAnimationSpeed(93);
    rig.window.SetSourceText(u"ABCDEFGHIJKLMNOP");
    rig.window.between_steps = [&](std::size_t index) {
        if (index == moved_at) {
            rig.window.SetAnimationSpeed(1);
        }
    };
    if (decrypt) {
        rig.window.SetKeyText(testing::U16("1000000101010000"));
        rig.window.SetCryptogramText(testing::U16("AMNEIFJBKCODPGHL"));
        rig.engine.DecryptText();
    } else {
        rig.engine.EncryptText();
    }
    std::vector<int> pauses;
    for (const RecordedStep& step : rig.window.steps) {
        pauses.push_back(step.pause_ms);
    }
    return pauses;
}

// Stages of an encryption at size 2, as runs of steps: fill 4, three copies of 4,
// four highlights, marking 4, the pause, four writing passes of 4, display 16.
std::vector<int> Expected(const std::vector<std::pair<int, int>>& runs) {
    std::vector<int> pauses;
    for (const auto& [count, pause] : runs) {
        pauses.insert(pauses.end(), count, pause);
    }
    return pauses;
}

TEST(Pacing, ASpeedChangeTakesEffectAtTheNextRoutineThatReadsIt) {
    // During the numbering: the numbering and the pause after marking keep the
    // run's speed; every later routine reads the new one.
    EXPECT_EQ(PausesWithSpeedMovedAt(0),
              Expected({{4, 35}, {12, 495}, {4, 1485}, {4, 495}, {1, 140}, {16, 495}, {16, 495}}));
    // During the second copy: that copy keeps its pace, the third takes the new one.
    EXPECT_EQ(PausesWithSpeedMovedAt(8),
              Expected({{4, 35}, {8, 35}, {4, 495}, {4, 1485}, {4, 495}, {1, 140}, {32, 495}}));
    // During the first writing pass: that pass keeps its pace, the next ones do not.
    EXPECT_EQ(PausesWithSpeedMovedAt(25),
              Expected({{16, 35}, {4, 105}, {4, 35}, {1, 140}, {4, 35}, {12, 495}, {16, 495}}));
    // A decryption keeps the speed it started with.
    EXPECT_EQ(PausesWithSpeedMovedAt(0, true), Expected({{32, 35}}));
}

}  // namespace
}  // namespace zilmarin
