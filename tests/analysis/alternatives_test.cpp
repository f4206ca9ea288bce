// Other readings that are about as likely as the answer, and the warning given
// before a search for a message too short to have one answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/reading/alternatives.h"
#include "analysis/reading/message_estimate.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

// A reading of a 100-character cryptogram of the window's side 10 whose whole
// text scores `nats` in all; its message is the whole text.
SolveResult Reading(std::u16string text, double nats) {
    SolveResult result;
    result.convention = GrilleConvention{.side = 10};
    result.key = u"key of " + text;
    result.message_length = text.size();
    result.text = std::move(text);
    result.whole_score_per_character = nats / 100;
    return result;
}

const std::u16string kCryptogram(100, u'а');

TEST(Alternatives, OnlyReadingsWithinTheMarginWithAMessageOfTheirOwnCloseFirst) {
    SolveResult answer = Reading(u"answer", -200);
    SolveResult other = Reading(u"second", -201.5);
    // The loser's own alternatives count from the answer: 1.5 + 1 nats behind.
    other.alternatives.push_back({GrilleConvention{.side = 10}, u"k3", u"third", 5, 1.0});
    // 1.5 + 2 = 3.5 nats behind: beyond the margin of 3.
    other.alternatives.push_back({GrilleConvention{.side = 10}, u"k4", u"fourth", 6, 2.0});
    // The answer's own message again, through another key: not another answer.
    other.alternatives.push_back({GrilleConvention{.side = 10}, u"k5", u"answer", 6, 0.5});
    MergeAlternatives(answer, other, kCryptogram);
    MergeAlternatives(answer, Reading(u"closest", -200.25), kCryptogram);
    MergeAlternatives(answer, Reading(u"far", -204), kCryptogram);

    ASSERT_EQ(answer.alternatives.size(), 3U);
    EXPECT_EQ(answer.alternatives[0].text, u"closest");
    EXPECT_NEAR(answer.alternatives[0].behind, 0.25, 1e-9);
    EXPECT_EQ(answer.alternatives[1].text, u"second");
    EXPECT_NEAR(answer.alternatives[1].behind, 1.5, 1e-9);
    EXPECT_EQ(answer.alternatives[2].text, u"third");
    EXPECT_NEAR(answer.alternatives[2].behind, 2.5, 1e-9);

    // A fourth within the margin pushes out the farthest.
    MergeAlternatives(answer, Reading(u"fifth", -200.5), kCryptogram);
    ASSERT_EQ(answer.alternatives.size(), 3U);
    EXPECT_EQ(answer.alternatives[1].text, u"fifth");
    EXPECT_EQ(answer.alternatives[2].text, u"second");
}

TEST(Alternatives, TheLikelierOfTwoReadingsKeepsTheOtherAsItsAlternative) {
    const SolveResult chosen =
        LikelierReading(Reading(u"worse", -102), Reading(u"better", -100), kCryptogram);
    EXPECT_EQ(chosen.text, u"better");
    ASSERT_EQ(chosen.alternatives.size(), 1U);
    EXPECT_EQ(chosen.alternatives[0].text, u"worse");
    EXPECT_NEAR(chosen.alternatives[0].behind, 2.0, 1e-9);
    // Another convention must read better by more than the window's is credited, 3 nats.
    SolveResult turned = Reading(u"turned", -98);
    turned.convention.turn = TurnDirection::kCounterClockwise;
    EXPECT_EQ(LikelierReading(Reading(u"window's", -100), turned, kCryptogram).text, u"window's");
    turned.whole_score_per_character = -96.5 / 100;
    EXPECT_EQ(LikelierReading(Reading(u"window's", -100), turned, kCryptogram).text, u"turned");
    // Equals: the first stays the answer.
    EXPECT_EQ(LikelierReading(Reading(u"first", -100), Reading(u"again", -100), kCryptogram).text,
              u"first");
}

TEST(Alternatives, TheAnswerSharesBeliefWithWhatReadsAboutAsWell) {
    SolveResult answer = Reading(u"answer", -100);
    EXPECT_DOUBLE_EQ(ShareBesideAlternatives(answer), 1.0);
    answer.alternatives.push_back({answer.convention, u"k", u"other", 5, 0.0});
    EXPECT_DOUBLE_EQ(ShareBesideAlternatives(answer), 0.5);
    // e^−ln 2 = 1/2: weights 1 + 1 + 1/2.
    answer.alternatives.push_back({answer.convention, u"k", u"third", 5, std::log(2.0)});
    EXPECT_DOUBLE_EQ(ShareBesideAlternatives(answer), 0.4);
}

// "привет_мир" and 90 characters of this program's fill, 23 of them digits: a
// digit stands for 39 / 10 characters of fill, 23 · 3.9 = 89.7. The order does
// not matter: a transposition keeps the characters.
const std::u16string kShortMessageBlock =
    u"привет_мир"
    u"жткбжгп98рзэ7оёмп6ямффвзм4викрёюё9у8а07вврс773атокбви9швна77амюаф1шиэе9шц2н1б82о8эк2ёжцуаг";

TEST(ShortMessageWarning, FillCountedFromItsDigitsLeavesTooShortAMessage) {
    const std::optional<ShortMessageWarning> warning =
        WarnShortMessage(test_support::Model(Language::kRussian), kShortMessageBlock);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->size, 5);
    EXPECT_EQ(warning->fill_estimate, 90U);
    EXPECT_EQ(warning->message_estimate, 10U);
    // Every cell may hold Russian, so all 48 bits of an N = 5 key are open; the
    // Russian model's letters carry 4.52 bits, its text 2.38: 48 / 2.13 → 23,
    // and 6 % more, as Russian sentences were measured to need: 24.4 → 25.
    EXPECT_EQ(warning->shortest_unique, 25U);
}

TEST(ShortMessageWarning, NoneForProseOrForMoreThanOneBlock) {
    const std::u16string prose =
        u"Когда_он_вошёл_в_комнату,_все_уже_сидели_за_столом_и_молча_ждали,_что_он_скажет_"
        u"им_о_поездке_в_город";
    ASSERT_EQ(prose.size(), 100U);
    EXPECT_FALSE(WarnShortMessage(test_support::Model(Language::kRussian), prose).has_value());
    EXPECT_FALSE(WarnShortMessage(test_support::Model(Language::kRussian),
                                  kShortMessageBlock + kShortMessageBlock)
                     .has_value());
}

}  // namespace
}  // namespace zilmarin::analysis
