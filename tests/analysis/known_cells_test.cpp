#include <gtest/gtest.h>

#include "analysis/search/solver.h"
#include "analysis/shared/known_cells.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

// At N = 2 the orbits are, as key positions from 0 (worked on a 4 × 4 board,
// each a quarter turn clockwise from the one before):
//   orbit 0: 0, 3, 15, 12    orbit 1: 1, 7, 14, 8
//   orbit 2: 4, 2, 11, 13    orbit 3: 5, 6, 10, 9
TEST(KnownCells, EachOrbitKeepsTheTurnsThatAgree) {
    const KnownCellsReading reading = ReadKnownCells(u"1??? ???? ???? ????");
    ASSERT_TRUE(reading.cells);
    EXPECT_EQ(reading.cells->size, 2);
    EXPECT_EQ(reading.cells->known, 1U);
    EXPECT_EQ(reading.cells->allowed_turns, (std::vector<std::uint8_t>{0b0001, 0xF, 0xF, 0xF}));

    // Covered cells rule their turns out: orbit 1 keeps only turn 2 (cell 14).
    const KnownCellsReading covered = ReadKnownCells(u"?0?? ???0 0??? ????");
    ASSERT_TRUE(covered.cells);
    EXPECT_EQ(covered.cells->allowed_turns, (std::vector<std::uint8_t>{0xF, 0b0100, 0xF, 0xF}));
}

TEST(KnownCells, RefusesWhatNoTurningGrilleCanBe) {
    using Kind = KnownCellsProblem::Kind;
    const KnownCellsReading bad = ReadKnownCells(u"10?0 0001 0101 000x");
    EXPECT_EQ(bad.problem.kind, Kind::kBadCharacter);
    EXPECT_EQ(bad.problem.position, 19U);

    const KnownCellsReading short_key = ReadKnownCells(u"10?0 0001 0101");
    EXPECT_EQ(short_key.problem.kind, Kind::kWrongCount);
    EXPECT_EQ(short_key.problem.cells, 12U);

    const KnownCellsReading two = ReadKnownCells(u"1??1 ???? ???? ????");
    ASSERT_FALSE(two.cells);
    EXPECT_EQ(two.problem.kind, Kind::kTwoHoles);
    EXPECT_EQ(two.problem.orbit, 0);
    EXPECT_EQ(two.problem.orbit_cells,
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {4, 4}, {4, 1}}));

    const KnownCellsReading none = ReadKnownCells(u"???? ?00? ?00? ????");
    ASSERT_FALSE(none.cells);
    EXPECT_EQ(none.problem.kind, Kind::kNoHoleLeft);
    EXPECT_EQ(none.problem.orbit, 3);
}

// Half of an N = 6 stencil known: the search keeps it, and the key it finds
// has every known cell as given.
TEST(KnownCells, TheSolverKeepsWhatIsKnown) {
    const auto random = MakeRandomSource(17);
    const Stencil stencil = RandomStencil(6, *random);
    const std::u16string prepared =
        PrepareText(u"Завтра в девять у старой мельницы, приходи один и без фонаря.", 6, *random);
    std::u16string pattern = KeyText(stencil);
    for (std::size_t cell = 0; cell < pattern.size(); cell += 2) {
        pattern[cell] = u'?';
    }
    SolveOptions options;
    options.allowed_turns = ReadKnownCells(pattern).cells->allowed_turns;
    const SolveOutcome outcome =
        Solve(EncryptBlocks(stencil, prepared), test_support::Model(Language::kRussian), options);
    ASSERT_TRUE(outcome.result);
    for (std::size_t cell = 1; cell < pattern.size(); cell += 2) {
        EXPECT_EQ(outcome.result->key[cell], pattern[cell]) << cell;
    }
    EXPECT_EQ(outcome.result->key, KeyText(stencil));
    EXPECT_EQ(outcome.result->text, prepared);
}

}  // namespace
}  // namespace zilmarin::analysis
