#include <gtest/gtest.h>

#include "analysis/search/solver.h"
#include "analysis/shared/cribs.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

TEST(Cribs, AWordThatNeedsMoreThanTheCryptogramHasIsRefusedBeforeSearching) {
    // "ABCDEFGHIJKLMNOP" has one of each letter: "KEEP" needs two E.
    EXPECT_EQ(CribThatCannotFit(u"AMNEIFJBKCODPGHL", Cribs{{u"KEEP"}, u""}), u"KEEP");
    EXPECT_EQ(CribThatCannotFit(u"AMNEIFJBKCODPGHL", Cribs{{u"FED"}, u"ABX"}), u"ABX");
    EXPECT_FALSE(CribThatCannotFit(u"AMNEIFJBKCODPGHL", Cribs{{u"HIJ", u"PONM"}, u"ABC"}));

    SolveOptions options;
    options.cribs.words = {u"KEEP"};
    const SolveOutcome outcome =
        Solve(u"AMNEIFJBKCODPGHL", test_support::Model(Language::kEnglish), options);
    ASSERT_FALSE(outcome.result);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->impossible_crib, u"KEEP");
}

TEST(Cribs, ATextHoldsItsCribsAndBeginsWithItsStart) {
    const Cribs cribs{{u"мельницы", u"_в_"}, u"Завтра"};
    EXPECT_TRUE(HoldsCribs(u"Завтра_в_девять_у_мельницы", cribs));
    EXPECT_FALSE(HoldsCribs(u"завтра_в_девять_у_мельницы", cribs)) << "the start is exact";
    EXPECT_FALSE(HoldsCribs(u"Завтра_в_девять_у_мельницА", cribs));
    EXPECT_TRUE(HoldsCribs(u"anything", Cribs{}));
}

// Short messages, one word of each known, come back whole:
// - a quarter of a block of N = 5;
// - one that the quadgrams over the passes' ring read wrong (a stencil rated
//   above the right one), whose real joins and longer contexts put right.
TEST(Cribs, AShortMessageWithAKnownWordComesBackWhole) {
    struct Case {
        std::uint64_t seed;
        int size;
        std::u16string message;
        std::u16string crib;
    };
    const Case cases[] = {
        {31, 5, u"Встреча у мельницы в девять.", u"мельницы"},
        {7, 4, u"Как установить пакет?", u"установить"},
    };
    for (const Case& c : cases) {
        const auto random = MakeRandomSource(c.seed);
        const Stencil stencil = RandomStencil(c.size, *random);
        const std::u16string prepared = PrepareText(c.message, c.size, *random);
        SolveOptions options;
        options.cribs.words = {c.crib};
        options.seconds = 30;
        const SolveOutcome outcome = Solve(EncryptBlocks(stencil, prepared),
                                           test_support::Model(Language::kRussian), options);
        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(outcome.result->text, prepared) << c.seed;
        EXPECT_EQ(outcome.result->key, KeyText(stencil)) << c.seed;
    }
}

// "мельницы" by letter frequencies of Russian prose (spaces counted): м 3 %,
// е 7 %, л 4 %, ь 1.5 %, н 5.5 %, и 6 %, ц 0.4 %, ы 1.6 %: about 42 bits.
TEST(Cribs, AKnownWordTellsTheImprobabilityOfItsLettersLessItsPlaces) {
    const LanguageModel& model = test_support::Model(Language::kRussian);
    const double as_start = CribBits(model, {.words = {}, .start = u"мельницы"}, 64);
    const double as_word = CribBits(model, {.words = {u"мельницы"}, .start = {}}, 64);
    EXPECT_GT(as_start, 35.0);
    EXPECT_LT(as_start, 50.0);
    EXPECT_NEAR(as_start - as_word, 6.0, 1e-9);  // one place against 64
    EXPECT_EQ(CribBits(model, {.words = {u"а"}, .start = {}}, 1000), 0.0);
}

// Every stencil of N = 3 is read: the message is certain, and holds "z", "e",
// "b", "r", "a" but not "zebra".
TEST(Cribs, ATextWithoutAKnownWordIsNotTrusted) {
    const auto random = MakeRandomSource(5);
    const Stencil stencil = RandomStencil(3, *random);
    const std::u16string prepared =
        PrepareText(u"Please bring a dozen eggs home today", 3, *random);
    const std::u16string cryptogram = EncryptBlocks(stencil, prepared);
    const LanguageModel& model = test_support::Model(Language::kEnglish);

    const SolveOutcome plain = Solve(cryptogram, model, SolveOptions{});
    ASSERT_TRUE(plain.result);
    EXPECT_EQ(plain.result->text, prepared);
    EXPECT_GE(plain.result->confidence, 0.5);

    SolveOptions with_crib;
    with_crib.cribs.words = {u"zebra"};
    const SolveOutcome crib = Solve(cryptogram, model, with_crib);
    ASSERT_TRUE(crib.result);
    EXPECT_EQ(crib.result->text, prepared);
    EXPECT_EQ(crib.result->confidence, 0.0);
    EXPECT_EQ(crib.result->missing_cribs, std::vector<std::u16string>{u"zebra"});
}

}  // namespace
}  // namespace zilmarin::analysis
