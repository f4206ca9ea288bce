#include <gtest/gtest.h>

#include "analysis/language/padding.h"
#include "analysis/reading/readings_under.h"
#include "analysis/search/random.h"
#include "analysis/search/search_state.h"
#include "analysis/search/solver.h"
#include "analysis/shared/conventions.h"
#include "grille/convention.h"
#include "grille/random_source.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;

constexpr auto kCw = TurnDirection::kClockwise;
constexpr auto kCcw = TurnDirection::kCounterClockwise;
constexpr auto kEmpty = CentreCell::kEmpty;
constexpr auto kLast = CentreCell::kLastCharacter;

const std::u16string kProse =
    u"Старик_сидел_у_окна_и_смотрел,_как_по_улице_медленно_проходили_люди,_"
    u"спешившие_по_своим_делам._Ему_некуда_было_спешить,_и_он_думал_о_том,_"
    u"как_много_лет_прошло_с_тех_пор,_когда_он_сам_бегал_по_этой_улице_мальчишкой._"
    u"Теперь_на_месте_старого_рынка_стоял_большой_дом,_а_вместо_булочной_открылась_аптека.";

std::u16string Key(const Stencil& stencil) {
    std::u16string key;
    for (const std::uint8_t hole : stencil.holes) {
        key += hole != 0 ? u'1' : u'0';
    }
    return key;
}

std::vector<std::uint8_t> RandomConventionTurns(int side, std::uint64_t seed) {
    SearchRandom random(seed);
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(OrbitCount(side)));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Below(4));
    }
    return turns;
}

const GrilleConvention kStateConventions[] = {
    {2, kCcw, false, kEmpty}, {3, kCw, true, kEmpty},  {3, kCcw, false, kLast},
    {5, kCcw, true, kLast},   {6, kCcw, true, kEmpty}, {7, kCw, false, kEmpty},
    {8, kCw, true, kEmpty},   {9, kCcw, false, kLast},
};

// The state reads the block's text forwards whatever the convention: its ring
// score is the model's score of the text as a ring, less a centre written last
// (the block's last character, or the first of a backwards one); moves keep the
// score as a fresh count gives it.
TEST(ConventionSearchState, ReadsTheTextForwardsAndKeepsItsScore) {
    const LanguageModel& model = Model(Language::kRussian);
    for (const GrilleConvention& convention : kStateConventions) {
        const std::size_t length = BlockLength(convention);
        const std::u16string plain = kProse.substr(0, 2 * length);
        const std::vector<std::uint8_t> turns = RandomConventionTurns(convention.side, 5);
        const Stencil stencil = StencilFromTurns(convention.side, turns, convention.turn);
        const std::u16string cryptogram = EncryptBlocks(stencil, convention, plain);
        StencilSearchState state(model, convention, ClassesOf(Language::kRussian, cryptogram));
        state.SetTurns(turns);

        std::int64_t expected = 0;
        for (const std::size_t start : {std::size_t{0}, length}) {
            std::u16string ring = plain.substr(start, length);
            if (HasCentre(convention.side) && convention.centre == kLast) {
                ring.erase(convention.backwards ? 0 : ring.size() - 1, 1);
            }
            ring += ring.substr(0, 3);
            expected += model.ScoreUnits(ClassesOf(Language::kRussian, ring));
        }
        EXPECT_EQ(state.score(), expected) << convention.side;

        SearchRandom random(3);
        for (int move = 0; move < 200; ++move) {
            const auto orbit =
                static_cast<int>(random.Below(static_cast<std::uint32_t>(state.orbit_count())));
            state.ChangeTurn(orbit, static_cast<std::uint8_t>(random.Below(4)));
            if (move % 4 == 0) {
                state.Undo();
            }
            ASSERT_EQ(state.score(), state.RecomputeScore()) << convention.side << " " << move;
            // The last block read as message and fill, its boundary moved now and then.
            if (move == 100) {
                state.UsePadding(ProgramFillPadding(model));
            }
            if (move > 100 && move % 10 == 0) {
                state.ChooseBoundary(state.orbit_count());
            }
        }
    }
}

struct Fixture {
    GrilleConvention convention;
    Language language;
    std::u16string plain;
};

// One short message for each way of writing, under a random stencil of that
// convention: the solver told the convention gives back the message and key.
TEST(ConventionSolver, SolvesAShortMessageOfEachConvention) {
    const Fixture fixtures[] = {
        {{6, kCcw, false, kEmpty}, Language::kRussian, u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА"},
        {{6, kCw, true, kEmpty}, Language::kEnglish, u"THE_KEY_LIES_UNDER_THE_OLD_RED_STONE"},
        {{6, kCcw, true, kEmpty}, Language::kRussian, u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА"},
        {{5, kCw, false, kEmpty}, Language::kRussian, u"ПРИХОДИ_ЗАВТРА_В_ДЕВЯТЬ."},
        {{5, kCcw, false, kLast}, Language::kEnglish, u"THE_GOLD_IS_UNDER_THE_OAK"},
        {{7, kCcw, true, kEmpty}, Language::kRussian, kProse.substr(0, 48)},
        {{7, kCw, true, kLast}, Language::kRussian, kProse.substr(0, 49)},
    };
    for (const Fixture& fixture : fixtures) {
        const GrilleConvention& convention = fixture.convention;
        ASSERT_EQ(fixture.plain.size(), BlockLength(convention));
        const auto random = MakeRandomSource(convention.side * 10 + (convention.backwards ? 1 : 0));
        const Stencil stencil = RandomStencilOfSide(convention.side, *random);
        SolveOptions options;
        options.conventions = {convention};
        const SolveOutcome outcome = Solve(EncryptBlocks(stencil, convention, fixture.plain),
                                           Model(fixture.language), options);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(outcome.result->text, fixture.plain) << convention.side;
        EXPECT_EQ(outcome.result->key, Key(stencil));
        EXPECT_EQ(outcome.result->convention, convention);
    }
}

// A short message filled up as the program fills it, written backwards and
// counter-clockwise: read back, its fill comes first (twelve characters), and
// the message is found after it.
TEST(ConventionSolver, FindsAShortMessageAmidItsFillWrittenBackwards) {
    const GrilleConvention convention{8, kCcw, true, kEmpty};
    const auto random = MakeRandomSource(21);
    const Stencil stencil = RandomStencilOfSide(8, *random);
    const std::u16string prepared =
        PrepareText(u"Ключ от сарая лежит под старым камнем у самой двери.", convention, *random);
    ASSERT_EQ(prepared.size(), 64U);
    SolveOptions options;
    options.conventions = {convention};
    const SolveOutcome outcome =
        Solve(EncryptBlocks(stencil, convention, prepared), Model(Language::kRussian), options);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->text, prepared);
    EXPECT_EQ(outcome.result->key, Key(stencil));
    EXPECT_EQ(outcome.result->message_length, 52U);
    EXPECT_EQ(outcome.result->message_start, 12U);
}

// A full block of prose at N = 8, written either way: a stencil turned the
// other way reads the same chunks, the second and fourth swapped, so the
// solver offered both directions must tell them apart by the chunks' joins.
TEST(ConventionSolver, NamesTheTurnOfAFullBlock) {
    const GrilleConvention clockwise{16, kCw, false, kEmpty};
    const GrilleConvention counter{16, kCcw, false, kEmpty};
    const std::u16string plain = kProse.substr(0, 256);
    const auto random = MakeRandomSource(8);
    const Stencil stencil = RandomStencilOfSide(16, *random);
    for (const GrilleConvention& written : {counter, clockwise}) {
        SolveOptions options;
        options.conventions = {clockwise, counter};
        const SolveOutcome outcome =
            Solve(EncryptBlocks(stencil, written, plain), Model(Language::kRussian), options);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(outcome.result->convention, written);
        EXPECT_EQ(outcome.result->text, plain);
        EXPECT_EQ(outcome.result->key, Key(stencil));
        EXPECT_GT(outcome.result->confidence, 0.5);
    }
}

// A full block of N = 5 turned the other way, the convention not told. Its
// last word is cut ("слом"), so its last letter may be fill padded with the
// text's own letters, which nothing proves: the reading is not trusted whole,
// yet it reads as Russian does, and the window's convention (side 2, each four
// characters turned in place) reads nonsense. The Russian reading is the answer.
TEST(ConventionSolver, AReadingAsSureAsTheLanguageBeatsTheWindowsNonsense) {
    const std::u16string plain =
        u"Вы_упомянули,_что_тестируемый_дистрибутив_иногда_ломается._"
        u"Почему_тестируемый_выпуск_может_быть_слом";
    ASSERT_EQ(plain.size(), 100U);
    const GrilleConvention written{10, kCcw, false, kEmpty};
    const auto random = MakeRandomSource(1003);
    const Stencil stencil = RandomStencilOfSide(10, *random);
    SolveOptions options;
    options.seconds = 20;
    options.seed = 4;
    options.conventions = AutoConventions(100);
    const SolveOutcome outcome =
        Solve(EncryptBlocks(stencil, written, plain), Model(Language::kRussian), options);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->convention, written);
    EXPECT_EQ(outcome.result->text, plain);
    EXPECT_EQ(outcome.result->key, Key(stencil));
}

// 48 characters are blocks of sides 2, 4 (even), 3, 5, 7 (centre empty): the
// window's convention first, its quick sides from the largest, then the other
// turns and directions, then the odd sides.
// Side 4 clockwise, cells row by row: orbit 0 is cells 0, 3, 15, 12; orbit 1 is
// 1, 7, 14, 8; orbit 2 is 4, 2, 11, 13; orbit 3 is 5, 6, 10, 9. Latin letters
// lie in all four cells of orbit 0, two of orbit 1, one of orbit 2.
// Read as English: 2 + 1 + 0 + 0 bits, less the 2 of the quarter turns.
// Read as Russian, the Cyrillic cells: 0 + 1 + log2 3 + 2, less 2.
// Side 5, centre empty: 24 characters without the centre, so the 13th (index
// 12) is cell (2, 3), of orbit 5 with (1, 2): three Latin cells of four there.
TEST(ShortestUniqueMessage, CountsOnlyTheKeysChoicesAmongCellsTheMessageMayHold) {
    const std::u16string block = u"abжcdжжeжжжжfжжg";
    EXPECT_DOUBLE_EQ(OpenKeyBits(Language::kEnglish, {.side = 4}, block), 1.0);
    EXPECT_NEAR(OpenKeyBits(Language::kRussian, {.side = 4}, block), 2.585, 0.001);
    // Only the last block counts: the fill of a short message lies there.
    EXPECT_DOUBLE_EQ(OpenKeyBits(Language::kEnglish, {.side = 4}, u"abcdefghijklmnop" + block),
                     1.0);
    std::u16string odd(24, u'a');
    EXPECT_DOUBLE_EQ(OpenKeyBits(Language::kEnglish, {.side = 5}, odd), 10.0);
    odd[12] = u'ж';
    EXPECT_NEAR(OpenKeyBits(Language::kEnglish, {.side = 5}, odd), 9.585, 0.001);
    // A transposition keeps the letters' frequencies: the same bits take a
    // longer message than a uniform choice of symbols would.
    for (const Language language : {Language::kRussian, Language::kEnglish}) {
        EXPECT_GT(ShortestUniqueMessageFor(Model(language), 70.0),
                  ShortestUniqueMessage(Model(language), 6));
        EXPECT_EQ(ShortestUniqueMessageFor(Model(language), 0.0), 0U);
    }
}

TEST(ConventionSolver, AutoConventionsListsEveryFitInOrder) {
    const std::vector<GrilleConvention> conventions = AutoConventions(48);
    ASSERT_EQ(conventions.size(), 12U);
    const GrilleConvention expected_start[] = {
        {4, kCw, false, kEmpty},  {4, kCcw, false, kEmpty}, {4, kCw, true, kEmpty},
        {4, kCcw, true, kEmpty},  {5, kCw, false, kEmpty},  {7, kCw, false, kEmpty},
        {5, kCcw, false, kEmpty}, {7, kCcw, false, kEmpty},
    };
    for (std::size_t i = 0; i < std::size(expected_start); ++i) {
        EXPECT_EQ(conventions[i], expected_start[i]) << i;
    }
    EXPECT_EQ(conventions.back(), (GrilleConvention{7, kCcw, true, kEmpty}));
    // Sides 2 and 3 only when asked for, side 2 after the side of 4 in each way.
    const std::vector<GrilleConvention> with_two = AutoConventions(48, true);
    ASSERT_EQ(with_two.size(), 20U);
    EXPECT_EQ(with_two[1], (GrilleConvention{2, kCw, false, kEmpty}));
    EXPECT_EQ(with_two[3], (GrilleConvention{2, kCcw, false, kEmpty}));
    // Side 2 is no grille of the window's, whose size slider starts at N = 2.
    EXPECT_FALSE(IsDefaultConvention({2, kCw, false, kEmpty}));
    EXPECT_TRUE(IsDefaultConvention({4, kCw, false, kEmpty}));
    EXPECT_EQ(AutoConventions(25).size(), 4U);
}

}  // namespace
}  // namespace zilmarin::analysis
