#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "analysis/language/filler.h"
#include "analysis/reading/certainty.h"
#include "analysis/search/solver.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Encrypt;
using test_support::Model;
using test_support::RandomTurns;

struct Puzzle {
    Language language;
    int size;
    std::u16string plain;
};

const Puzzle kPuzzles[] = {
    {Language::kRussian, 2, u"ПРИВЕТ,_КАК_ДЕЛА"},
    {Language::kEnglish, 2, u"MEET_ME_AT_NOON."},
    {Language::kRussian, 3, u"МЫ_ВСТРЕТИМСЯ_ЗАВТРА_У_СТАРОГО_МОСТА"},
    {Language::kEnglish, 3, u"THE_KEY_LIES_UNDER_THE_OLD_RED_STONE"},
};

SolveResult SolveOrFail(std::u16string_view cryptogram, Language language,
                        const SolveOptions& options) {
    const SolveOutcome outcome = Solve(cryptogram, Model(language), options);
    EXPECT_FALSE(outcome.error.has_value()) << (outcome.error ? outcome.error->message : "");
    return outcome.result.value_or(SolveResult{});
}

TEST(Solver, SmallGrillesComeBackExactlyByEverySearch) {
    for (const Puzzle& puzzle : kPuzzles) {
        ASSERT_EQ(puzzle.plain.size(), BlockLength(puzzle.size));
        for (const std::uint64_t stencil_seed : {1, 2}) {
            const std::vector<std::uint8_t> turns = RandomTurns(puzzle.size, stencil_seed);
            const std::u16string cryptogram = Encrypt(puzzle.size, turns, puzzle.plain);
            for (const SearchMethod method :
                 {SearchMethod::kExhaustive, SearchMethod::kAnnealing}) {
                SolveOptions options;
                options.method = method;
                options.seed = 42;
                const SolveResult result = SolveOrFail(cryptogram, puzzle.language, options);
                EXPECT_EQ(result.text, puzzle.plain) << puzzle.size << " " << stencil_seed;
                EXPECT_EQ(result.key, KeyText(StencilOfTurns(puzzle.size, turns)));
                EXPECT_EQ(result.size, puzzle.size);
                EXPECT_EQ(result.blocks, 1);
                EXPECT_EQ(result.stop_reason, method == SearchMethod::kExhaustive
                                                  ? StopReason::kExhausted
                                                  : StopReason::kConfirmed);
                EXPECT_GT(result.confidence, 0.5);
                EXPECT_LT(result.score_per_character, 0.0);
            }
        }
    }
}

// The same seed gives the same result, whatever the number of threads, and
// with none started at all; a cryptogram of several blocks shares one stencil.
TEST(Solver, AnnealingIsDeterministicForASeed) {
    const std::u16string plain =
        u"Если_долго_смотреть_на_облака,_начинаешь_видеть_в_них_зверей_и_корабли,_которые"
        u"_плывут_неизвестно_куда,_и_хочется_плыть_вместе_с_ними_далеко.";
    const int size = 4;
    std::u16string two_blocks = plain.substr(0, 2 * BlockLength(size));
    const std::vector<std::uint8_t> turns = RandomTurns(size, 9);
    const std::u16string cryptogram = Encrypt(size, turns, two_blocks);
    SolveOptions options;
    options.seed = 7;
    options.threads = 1;
    const SolveResult one = SolveOrFail(cryptogram, Language::kRussian, options);
    options.threads = 2;
    const SolveResult two = SolveOrFail(cryptogram, Language::kRussian, options);
    options.threads = 3;
    const SolveResult three = SolveOrFail(cryptogram, Language::kRussian, options);
    options.threads = 1;
    options.on_calling_thread = true;
    const SolveResult here = SolveOrFail(cryptogram, Language::kRussian, options);
    EXPECT_EQ(one.blocks, 2);
    EXPECT_EQ(one.text, two_blocks);
    for (const SolveResult* other : {&two, &three, &here}) {
        EXPECT_EQ(other->key, one.key);
        EXPECT_EQ(other->text, one.text);
        EXPECT_EQ(other->score_per_character, one.score_per_character);
        EXPECT_EQ(other->restarts, one.restarts);
        EXPECT_EQ(other->agreeing_restarts, one.agreeing_restarts);
    }
}

// On worker threads and on the calling thread alike.
class SolverOnEitherThread : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Threads, SolverOnEitherThread, testing::Bool());

TEST_P(SolverOnEitherThread, ProgressReportsValidStencilsAndCancellingStopsAtOnce) {
    const std::u16string plain =
        u"Утро_было_тихим,_и_над_рекой_стоял_туман,_скрывавший_дальний_берег.";
    const int size = 4;
    const std::u16string cryptogram =
        Encrypt(size, RandomTurns(size, 4), plain.substr(0, BlockLength(size)));
    std::stop_source stop;
    std::atomic<int> reports = 0;
    SolveOptions options;
    options.on_calling_thread = GetParam();
    options.max_restarts = 1'000'000;
    options.confirmations = 1'000'000;
    options.patience = 1'000'000;
    const SolveOutcome outcome =
        Solve(cryptogram, Model(Language::kRussian), options, stop.get_token(),
              [&](const SolveProgress& progress) {
                  EXPECT_FALSE(FindOrbitFault(progress.stencil).has_value());
                  EXPECT_EQ(progress.text, DecryptBlocks(progress.stencil, cryptogram));
                  EXPECT_GE(progress.seconds, 0.0);
                  if (++reports == 2) {
                      stop.request_stop();
                  }
              });
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->stop_reason, StopReason::kCancelled);
    EXPECT_GE(reports.load(), 2);
    EXPECT_LT(outcome.result->seconds, 10.0);
    EXPECT_FALSE(FindOrbitFault(outcome.result->stencil).has_value());
}

TEST_P(SolverOnEitherThread, StopsAtTheTimeLimitWithTheBestStencilMet) {
    const std::u16string plain(BlockLength(5), u'а');
    SolveOptions options;
    options.on_calling_thread = GetParam();
    options.seconds = 0.2;
    options.max_restarts = 1'000'000;
    options.confirmations = 1'000'000;
    options.patience = 1'000'000;
    const SolveResult result =
        SolveOrFail(Encrypt(5, RandomTurns(5, 1), plain), Language::kRussian, options);
    EXPECT_EQ(result.stop_reason, StopReason::kTimeLimit);
    EXPECT_EQ(result.text, plain);
    EXPECT_LT(result.seconds, 5.0);
}

TEST(Solver, RefusesACryptogramOfNoWholeBlock) {
    // A letter short or over is read with the letter mended: three are too many.
    for (const std::u16string& cryptogram : {std::u16string(), std::u16string(13, u'а'),
                                             std::u16string(19, u'а'), std::u16string(903, u'а')}) {
        const SolveOutcome outcome = Solve(cryptogram, Model(Language::kRussian), {});
        EXPECT_FALSE(outcome.result.has_value());
        ASSERT_TRUE(outcome.error.has_value()) << cryptogram.size();
        EXPECT_NE(outcome.error->message.find(std::to_string(cryptogram.size()) + " characters"),
                  std::string::npos)
            << outcome.error->message;
    }
    SolveOptions options;
    options.method = SearchMethod::kExhaustive;
    options.size = 4;
    EXPECT_TRUE(Solve(std::u16string(64, u'а'), Model(Language::kRussian), options).error);
}

// 64 characters are one block of N = 4 or four of N = 2: the larger is tried
// first, and when it reads as no language the smaller is.
TEST(Solver, TriesEverySizeThatFillsTheCryptogram) {
    const std::u16string plain =
        u"Завтра_утром_мы_едем_к_морю,_и_я_очень_рада,_что_ты_едешь_с_нами";
    ASSERT_EQ(plain.size(), 64U);
    const std::vector<std::uint8_t> turns = RandomTurns(2, 6);
    const SolveResult result = SolveOrFail(Encrypt(2, turns, plain), Language::kRussian, {});
    EXPECT_EQ(result.size, 2);
    EXPECT_EQ(result.blocks, 4);
    EXPECT_EQ(result.key, KeyText(StencilOfTurns(2, turns)));
    EXPECT_EQ(result.text, plain);
}

// A short message is filled up with random characters, which read as nonsense
// wherever they lie: the search still finds the message.
TEST(Solver, FindsAShortMessageAmidItsFill) {
    const auto random = MakeRandomSource(21);
    const Stencil stencil = RandomStencil(4, *random);
    const std::u16string prepared =
        PrepareText(u"Ключ от сарая лежит под старым камнем у самой двери.", 4, *random);
    ASSERT_EQ(prepared.size(), 64U);
    ASSERT_TRUE(MayHoldFiller(EncryptBlocks(stencil, prepared)));
    const SolveResult result =
        SolveOrFail(EncryptBlocks(stencil, prepared), Language::kRussian, SolveOptions{});
    EXPECT_EQ(result.text, prepared);
    EXPECT_EQ(result.key, KeyText(stencil));
    EXPECT_GT(result.confidence, 0.5);
}

// 2(N² − 1) key bits over the language's redundancy, which for a model of
// runs of four letters lies between 1.5 and 3.5 bits a character: 48 bits at
// N = 5 take 14 to 32 characters, 126 bits at N = 8 take 36 to 84.
TEST(Verdict, ShortMessagesCannotBeToldFromOtherStencils) {
    for (const Language language : {Language::kRussian, Language::kEnglish}) {
        const std::size_t at_5 = ShortestUniqueMessage(Model(language), 5);
        const std::size_t at_8 = ShortestUniqueMessage(Model(language), 8);
        EXPECT_GE(at_5, 14U);
        EXPECT_LE(at_5, 32U);
        EXPECT_GE(at_8, 36U);
        EXPECT_LE(at_8, 84U);
    }
}

// At N = 6 a Russian message amid this program's fill leaves every cell open to
// it: 70 key bits over the 2.13 bits a character that a transposition leaves
// Russian to tell (4.52 of its letters less 2.38 of its text) take 33
// characters, and the 6 % more that Russian sentences were measured to need
// 35 (34.98), so a message of 18 is never called sure, whatever it reads. An
// English one in the same Cyrillic fill leaves open only orbits with two or more
// Latin letters or digits, and one of 29 characters is read and called sure.
TEST(Verdict, HowShortIsTooShortDependsOnWhatTheFillLeavesOpen) {
    const auto random = MakeRandomSource(3);
    const Stencil russian_stencil = RandomStencil(6, *random);
    const std::u16string russian = PrepareText(u"Кошка спит на окне", 6, *random);
    const SolveResult short_russian =
        SolveOrFail(EncryptBlocks(russian_stencil, russian), Language::kRussian, SolveOptions{});
    EXPECT_EQ(short_russian.shortest_unique_message, 35U);
    EXPECT_LT(short_russian.confidence, 0.5);

    const Stencil english_stencil = RandomStencil(6, *random);
    const std::u16string english = PrepareText(u"The bus leaves at seven sharp", 6, *random);
    const SolveResult short_english =
        SolveOrFail(EncryptBlocks(english_stencil, english), Language::kEnglish, SolveOptions{});
    EXPECT_EQ(short_english.text.substr(0, 29), english.substr(0, 29));
    EXPECT_LT(short_english.shortest_unique_message, 29U);
    EXPECT_GE(short_english.confidence, 0.5);
}

TEST(Filler, TheMessageEndsAtItsLastCharacterThatTheFillCannotHold) {
    // The fill is drawn from "Абвгдеёжзиклмнопрстуфкцчшщэюя0123456789".
    EXPECT_EQ(MessageLength(u"Ключ_под_камнем.бвг12"), 16U);
    EXPECT_EQ(MessageLength(u"Ключ_под_камнембвг12"), 11U);
    EXPECT_EQ(MessageLength(u"бвгА12"), 6U);
    // "к" is drawn twice as often as "б"; "_" is never drawn.
    EXPECT_EQ(FillUnits(u"бк"),
              std::llround(1000 * std::log(1.0 / 39)) + std::llround(1000 * std::log(2.0 / 39)));
    EXPECT_LT(FillUnits(u"_"), FillUnits(u"бббббб"));
    EXPECT_FALSE(MayHoldFiller(
        u"В_2024_году_было_тепло,_и_снег_выпал_лишь_в_январе._Мы_долго_ждали_его,_а_потом_"
        u"радовались_каждому_морозному_утру."));
    EXPECT_TRUE(MayHoldFiller(u"Ключ_под_камнем._абв1гд2еж3зи4кл5мн6оп7рс8ту9фк0цчш"));
}

// With four equal chunks no order reads better than another, and the choice is
// reported as close; a capital at the start, or a real text's boundaries,
// decide clearly.
TEST(Solver, ReportsACloseChoiceOfOrder) {
    const std::vector<std::uint8_t> turns = RandomTurns(2, 1);
    const OrderChoice tie =
        ChooseOrder(Model(Language::kRussian), 2, turns, Encrypt(2, turns, u"ОН_ИОН_ИОН_ИОН_И"));
    EXPECT_EQ(tie.margin, 0.0);
    EXPECT_EQ(tie.text, u"ОН_ИОН_ИОН_ИОН_И");

    // The same four chunks but for the case of one letter: the order that
    // begins with the capital, as a message does, is taken.
    const OrderChoice capital =
        ChooseOrder(Model(Language::kRussian), 2, turns, Encrypt(2, turns, u"ты_иты_иТы_иты_и"));
    EXPECT_EQ(capital.text, u"Ты_иты_иты_иты_и");
    EXPECT_GT(capital.margin, 3.0);

    const SolveResult clear = SolveOrFail(Encrypt(3, RandomTurns(3, 1), kPuzzles[2].plain),
                                          Language::kRussian, SolveOptions{});
    EXPECT_FALSE(clear.order_close);
    EXPECT_GE(clear.order_margin, 3.0);
}

}  // namespace
}  // namespace zilmarin::analysis

namespace zilmarin::analysis {
namespace {

// Measured on letters-only blocks of held-out prose at N = 5 to 10: every one
// read in a wrong order won by at most 5.8 nats; prose keeps its 3-nat line.
TEST(OrderChoice, LettersOnlyOrdersAreUnsureBelowSixNats) {
    struct Case {
        double margin;
        Writing writing;
        bool close;
    };
    for (const Case c :
         {Case{5.8, Writing::kLettersOnly, true}, Case{5.8, Writing::kProse, false},
          Case{3.7, Writing::kLettersOnly, true}, Case{2.9, Writing::kProse, true},
          Case{3.0, Writing::kProse, false}, Case{6.0, Writing::kLettersOnly, false}}) {
        EXPECT_EQ(IsCloseOrder(c.margin, c.writing), c.close) << c.margin;
    }
}

}  // namespace
}  // namespace zilmarin::analysis
