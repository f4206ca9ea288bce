// Runs under other rules of the grille, on the fake window: the grilles worked
// by hand in tests/grille/convention_test.cpp read back step by step, and an
// encryption agrees with the pure functions for the same random draws.
#include <gtest/gtest.h>

#include "grille/key_forms.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;
using testing::U16;

constexpr auto kCw = TurnDirection::kClockwise;
constexpr auto kCcw = TurnDirection::kCounterClockwise;

TEST(RuleRuns, DecryptTheGrillesWorkedByHand) {
    struct Case {
        const char* what;
        GrilleRule rule;
        const char* key;
        const char* cryptogram;
        const char* text;
        std::size_t steps;  // the stencil's cells, then one for each letter read
    };
    const Case cases[] = {
        {"side 4, counter-clockwise",
         {kCcw, false, false, CentreCell::kEmpty},
         "1000000101010000",
         "AEFMINJBKCGDHOPL",
         "ABCDEFGHIJKLMNOP",
         16 + 16},
        {"side 4, two blocks written backwards",
         {kCw, true, false, CentreCell::kEmpty},
         "1000000101010000",
         "THGPLOKSJRFQENMIDdclhkgCfBbAajie",
         "abcdefghijklABCDEFGHIJKLMNOPQRST",
         16 + 32},
        {"side 5, centre empty",
         {kCw, false, true, CentreCell::kEmpty},
         "0010110000000101001000000",
         "SGAHBCMTUNVODIEJKFPQWRXL",
         "ABCDEFGHIJKLMNOPQRSTUVWX",
         25 + 24},
        {"side 5, the last letter in the centre",
         {kCw, false, true, CentreCell::kLastCharacter},
         "0010110000000101001000000",
         "SGAHBCMTUNVOYDIEJKFPQWRXL",
         "ABCDEFGHIJKLMNOPQRSTUVWXY",
         25 + 25},
        {"side 5, counter-clockwise",
         {kCcw, false, true, CentreCell::kEmpty},
         "0010110000000101001000000",
         "GSATBCMHINJODUEVWFPQKRLX",
         "ABCDEFGHIJKLMNOPQRSTUVWX",
         25 + 24},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.window.rule = c.rule;
        rig.window.SetSourceText(u"was here");
        rig.window.SetKeyText(U16(c.key));
        rig.window.SetCryptogramText(U16(c.cryptogram));
        rig.engine.DecryptText();
        EXPECT_EQ(rig.window.SourceText(), U16(c.text)) << c.what;
        EXPECT_EQ(rig.window.steps.size(), c.steps) << c.what;
        EXPECT_EQ(rig.window.TableBlock().RowCount(), c.rule.odd_side ? 5 : 4) << c.what;
        EXPECT_EQ(rig.window.TableWidth(), 2) << c.what;
    }
}

// Counter-clockwise, the second position's holes of the worked key lie at
// (0,1) (0,2) (2,2) (3,0) (tests/grille/convention_test.cpp): the fifth to
// eighth letters are read there, and a backwards message grows from its end.
TEST(RuleRuns, EachPositionTurnsTheRulesWayAndABackwardsTextGrowsFromItsEnd) {
    EngineRig rig;
    rig.window.rule = {kCcw, true, false, CentreCell::kEmpty};
    rig.window.SetKeyText(U16("1000000101010000"));
    // AEFMINJBKCGDHOPL read backwards: the text written was PONM…A.
    rig.window.SetCryptogramText(U16("AEFMINJBKCGDHOPL"));
    std::vector<std::u16string> sources;
    rig.window.between_steps = [&](std::size_t) { sources.push_back(rig.window.SourceText()); };
    rig.engine.DecryptText();
    EXPECT_EQ(rig.window.SourceText(), U16("PONMLKJIHGFEDCBA"));
    const auto& steps = rig.window.steps;
    ASSERT_EQ(steps.size(), 32u);
    const int second_position[4][2] = {{1, 0}, {2, 0}, {2, 2}, {0, 3}};  // column, row
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steps[16 + 4 + i].left, second_position[i][0]) << i;
        EXPECT_EQ(steps[16 + 4 + i].top, second_position[i][1]) << i;
    }
    EXPECT_EQ(sources[16], U16("A"));
    EXPECT_EQ(sources[17], U16("BA"));
}

TEST(RuleRuns, TheRuleFollowsTheSideOfTheKey) {
    EngineRig rig;
    rig.window.rule = {kCcw, false, false, CentreCell::kEmpty};
    rig.window.SetKeyText(U16("0010110000000101001000000"));
    rig.window.SetCryptogramText(U16("GSATBCMHINJODUEVWFPQKRLX"));
    rig.engine.DecryptText();
    EXPECT_EQ(rig.window.rule, (GrilleRule{kCcw, false, true, CentreCell::kEmpty}));
    EXPECT_EQ(rig.window.SourceText(), U16("ABCDEFGHIJKLMNOPQRSTUVWX"));

    // An even key under an odd rule with its centre letter: on an even board
    // no centre is left, and the rule is the window's own again.
    EngineRig even;
    even.window.rule = {kCw, false, true, CentreCell::kLastCharacter};
    even.window.SetKeyText(U16("1000000101010000"));
    even.window.SetCryptogramText(U16("AMNEIFJBKCODPGHL"));
    even.engine.DecryptText();
    EXPECT_EQ(even.window.SourceText(), U16("ABCDEFGHIJKLMNOP"));
    EXPECT_TRUE(even.window.rule.IsWindows());
}

// The board's run and the command line's functions, from the same seed, give
// the same key and cryptogram under every rule; the key and cryptogram then
// decrypt on the board to the text as prepared.
TEST(RuleRuns, EncryptionAgreesWithTheGrillesFunctionsUnderEveryRule) {
    for (const TurnDirection turn : {kCw, kCcw}) {
        for (const bool backwards : {false, true}) {
            for (const bool odd : {false, true}) {
                for (const CentreCell centre : {CentreCell::kEmpty, CentreCell::kLastCharacter}) {
                    if (!odd && centre != CentreCell::kEmpty) {
                        continue;
                    }
                    const GrilleRule rule{turn, backwards, odd, centre};
                    if (rule.IsWindows()) {
                        continue;
                    }
                    for (const int size : {2, 3, 6}) {
                        const std::uint64_t seed = 40 + static_cast<std::uint64_t>(size);
                        EngineRig rig(seed);
                        rig.window.rule = rule;
                        rig.window.SetTableWidth(size);
                        rig.window.SetSourceText(u"Встреча в полночь");
                        rig.engine.EncryptText();

                        const GrilleConvention convention = rule.ForSize(size);
                        const auto random = MakeRandomSource(seed);
                        const Stencil stencil = RandomStencilOfSide(convention.side, *random);
                        const std::u16string prepared =
                            PrepareText(u"Встреча в полночь", convention, *random);
                        ASSERT_EQ(rig.window.KeyText(), KeyFormText(stencil, KeyLayout::kDigits))
                            << convention.side;
                        ASSERT_EQ(rig.window.CryptogramText(),
                                  EncryptBlocks(stencil, convention, prepared))
                            << convention.side << (backwards ? " backwards" : "");
                        // The stencil drawn or built, each letter written, each read out.
                        const std::size_t block = BlockLength(convention);
                        const std::size_t cells =
                            static_cast<std::size_t>(convention.side) * convention.side;
                        if (odd) {
                            EXPECT_EQ(rig.window.steps.size(), cells + 2 * block);
                        }

                        rig.window.SetSourceText(u"");
                        rig.engine.DecryptText();
                        EXPECT_EQ(rig.window.SourceText(), prepared) << convention.side;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace zilmarin
