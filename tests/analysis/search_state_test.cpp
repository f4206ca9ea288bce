/*
 * Checks the running score and moves of the stencil search, and the turn notation it works on: one
 * turn from 0 to 3 for each of N² orbits. Text is encrypted under seeded turns and its characters
 * become symbol classes, on which a StencilSearchState scores whatever turns it holds. The tests
 * then move that state by hand or let Anneal drive it, comparing with values computed
 * independently. Fixed seeds make a failure repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "analysis/search/annealer.h"
#include "analysis/search/random.h"
#include "analysis/search/search_state.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Encrypt;
using test_support::Model;
using test_support::RandomTurns;

// Repeats the prose until it is long enough, then cuts it to exactly the length asked, possibly
// inside a word. The 900 characters of one block at N = 15 take five copies; a length of 0 gives
// an empty text.
std::u16string TextOfLength(std::size_t length) {
    const std::u16string prose =
        u"Старик_сидел_у_окна_и_смотрел,_как_по_улице_медленно_проходили_люди,_"
        u"спешившие_по_своим_делам._Ему_некуда_было_спешить,_и_он_думал_о_том,_"
        u"как_много_лет_прошло_с_тех_пор,_когда_он_сам_бегал_по_этой_улице_мальчишкой.";
    std::u16string text;
    while (text.size() < length) {
        text += prose;
    }
    text.resize(length);
    return text;
}

// The score kept up to date move by move agrees with the score computed afresh,
// for one block and several, and Undo restores both the score and the state.
TEST(StencilSearchState, IncrementalScoreMatchesAFreshOne) {
    const LanguageModel& model = Model(Language::kRussian);
    for (const auto& [size, blocks] : {std::pair{2, 1}, {3, 1}, {5, 1}, {4, 3}, {15, 1}}) {
        const std::size_t cells = BlockLength(size);
        const std::u16string cryptogram = Encrypt(
            size, RandomTurns(size, 7), TextOfLength(cells * static_cast<std::size_t>(blocks)));
        const std::vector<SymbolClass> classes = ClassesOf(Language::kRussian, cryptogram);
        StencilSearchState state(model, size, classes);
        // Seed 8 rather than the encrypting seed 7, so the walk starts from turns drawn apart from
        // the true ones.
        state.SetTurns(RandomTurns(size, 8));
        SearchRandom random(size);
        for (int move = 0; move < 300; ++move) {
            const int orbit =
                static_cast<int>(random.Below(static_cast<std::uint32_t>(size * size)));
            // The draw may be the turn the orbit already has; the score must hold for such an
            // empty move too.
            const auto turn = static_cast<std::uint8_t>(random.Below(4));
            const std::int64_t before = state.score();
            const std::vector<std::uint8_t> turns_before = state.turns();
            const std::int64_t delta = state.ChangeTurn(orbit, turn);
            ASSERT_EQ(state.score(), before + delta);
            ASSERT_EQ(state.score(), state.RecomputeScore()) << "N " << size << " move " << move;
            // Moves 0, 3, 6 and so on are taken back, 100 of the 300; the others stay, so later
            // moves start from ever new turns.
            if (move % 3 == 0) {
                state.Undo();
                ASSERT_EQ(state.score(), before);
                ASSERT_EQ(state.turns(), turns_before);
                // Recomputing after Undo also catches a restored total that no longer fits the
                // restored turns.
                ASSERT_EQ(state.RecomputeScore(), before);
            }
        }
    }
}

// The ring score is the same for a stencil and its quarter turns, and is the
// model's score of the true decryption read as a ring.
TEST(StencilSearchState, RingScoreIsTheSameForEveryQuarterTurn) {
    const LanguageModel& model = Model(Language::kRussian);
    const int size = 4;
    const std::vector<std::uint8_t> turns = RandomTurns(size, 3);
    const std::u16string plain = TextOfLength(BlockLength(size));
    const std::u16string cryptogram = Encrypt(size, turns, plain);
    const std::vector<SymbolClass> classes = ClassesOf(Language::kRussian, cryptogram);
    StencilSearchState state(model, size, classes);

    // The first three characters are repeated at the end so that runs of four can cross the seam:
    // 64 characters become 67, which hold 64 such runs, one starting at each place of the ring.
    std::vector<SymbolClass> ring = ClassesOf(Language::kRussian, plain + plain.substr(0, 3));
    const std::int64_t expected = model.ScoreUnits(ring);
    for (int rotation = 0; rotation < 4; ++rotation) {
        state.SetTurns(RotatedTurns(turns, rotation));
        EXPECT_EQ(state.score(), expected) << rotation;
    }
}

// Every state that the annealing reports, and its result, is a turning grille
// with one hole in each orbit.
TEST(Annealing, ProposesOnlyTurningGrilles) {
    const LanguageModel& model = Model(Language::kRussian);
    const int size = 4;
    const std::u16string cryptogram = Encrypt(size, RandomTurns(size, 5), TextOfLength(64));
    const std::vector<SymbolClass> classes = ClassesOf(Language::kRussian, cryptogram);
    StencilSearchState state(model, size, classes);
    SearchRandom random(11);
    int reports = 0;
    const AnnealingPlan plan{8000, 300, 20000};
    const AnnealingOutcome outcome =
        Anneal(state, random, plan, {}, [&](const std::vector<std::uint8_t>& turns, std::int64_t) {
            // Counted so that the checks below cannot pass merely because the callback never ran.
            ++reports;
            ASSERT_EQ(turns.size(), 16U);
            const Stencil stencil = StencilOfTurns(size, turns);
            // N = 4 has 16 orbits, so 16 of the 64 cells are holes; the orbit check then rules out
            // two holes in one orbit.
            EXPECT_EQ(std::count(stencil.holes.begin(), stencil.holes.end(), 1), 16);
            EXPECT_FALSE(FindOrbitFault(stencil).has_value());
        });
    EXPECT_GT(reports, 0);
    const Stencil result = StencilOfTurns(size, outcome.turns);
    EXPECT_FALSE(FindOrbitFault(result).has_value());
    // This reads the state after the annealing, so Anneal must leave it on turns that score as
    // much as the outcome it returns.
    EXPECT_EQ(outcome.score, state.RecomputeScore());
}

TEST(Turns, StencilAndTurnsConvertBothWaysAndCanonicalFormIgnoresQuarterTurns) {
    const std::vector<std::uint8_t> turns = RandomTurns(5, 17);
    EXPECT_EQ(TurnsOfStencil(StencilOfTurns(5, turns)), turns);
    // A set keeps equal forms once, so a single element means all four quarter turns agree.
    const std::set<std::vector<std::uint8_t>> canonical = {
        CanonicalTurns(turns), CanonicalTurns(RotatedTurns(turns, 1)),
        CanonicalTurns(RotatedTurns(turns, 2)), CanonicalTurns(RotatedTurns(turns, 3))};
    EXPECT_EQ(canonical.size(), 1U);
    EXPECT_EQ(canonical.begin()->front(), 0);
    // Without a second stencil, a canonical form that was the same for every input would pass.
    EXPECT_NE(CanonicalTurns(RandomTurns(5, 18)), CanonicalTurns(turns));
}

}  // namespace
}  // namespace zilmarin::analysis
