#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/search/reading_climb.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

// N = 2: four orbits. Only orbits 1 and 3 turned together to 2 and 3 read
// better; either alone reads worse, so no single move climbs there.
TEST(ReadingClimb, TradesTwoOrbitsAtOnceWhereNeitherAloneReadsBetter) {
    const LanguageModel& model = test_support::Model(Language::kEnglish);
    const std::vector<SymbolClass> classes = ClassesOf(Language::kEnglish, u"ABCDEFGHIJKLMNOP");
    ReadingClimb climb;
    climb.score = [](std::span<const std::uint8_t> turns) -> std::int64_t {
        const int matching = (turns[1] == 2 ? 1 : 0) + (turns[3] == 3 ? 1 : 0);
        return matching == 2 ? 100 : -matching;
    };
    const std::vector<std::uint8_t> start = {0, 0, 0, 0};

    StencilSearchState free_state(model, 2, classes);
    const ClimbedReading climbed = ClimbByReading(climb, free_state, start, {});
    EXPECT_EQ(climbed.turns, (std::vector<std::uint8_t>{0, 2, 0, 3}));
    EXPECT_EQ(climbed.score, 100);
    EXPECT_EQ(free_state.turns(), (std::vector<std::uint8_t>{0, 2, 0, 3}));

    // Orbit 3 known to be at turn 0 or 1: the pair may not be taken.
    StencilSearchState known_state(model, 2, classes);
    known_state.RestrictTurns({0xF, 0xF, 0xF, 0b0011});
    EXPECT_EQ(ClimbByReading(climb, known_state, start, {}).turns, start);
}

// Only three orbits turned together read better. Orbit 2 may take only turn 0
// or 3 and orbit 3 none but its own, so the pair of orbits 0 and 1 has one
// third move to take with it.
TEST(ReadingClimb, ReadsAPairWithAThirdMove) {
    const LanguageModel& model = test_support::Model(Language::kEnglish);
    const std::vector<SymbolClass> classes = ClassesOf(Language::kEnglish, u"ABCDEFGHIJKLMNOP");
    ReadingClimb climb;
    climb.score = [](std::span<const std::uint8_t> turns) -> std::int64_t {
        const int matching =
            (turns[0] == 1 ? 1 : 0) + (turns[1] == 2 ? 1 : 0) + (turns[2] == 3 ? 1 : 0);
        return matching == 3 ? 100 : -matching;
    };
    StencilSearchState state(model, 2, classes);
    state.RestrictTurns({0xF, 0xF, 0b1001, 0b0001});
    EXPECT_EQ(ClimbByReading(climb, state, std::vector<std::uint8_t>{0, 0, 0, 0}, {}).turns,
              (std::vector<std::uint8_t>{1, 2, 3, 0}));

    climb.triples = false;
    EXPECT_EQ(ClimbByReading(climb, state, std::vector<std::uint8_t>{0, 0, 0, 0}, {}).turns,
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace zilmarin::analysis
