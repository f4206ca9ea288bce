#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/reading/mistake_candidates.h"
#include "analysis/reading/partial_reading.h"
#include "analysis/search/solver.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using reading::MistakeCandidate;
using Kind = WritingMistake::Kind;

// The key of the README's example, worked on paper: its four positions open
// the cells (0,0) (1,3) (2,1) (2,3); (0,3) (1,1) (3,1) (3,2); (1,0) (1,2)
// (2,0) (3,3); (0,1) (0,2) (2,2) (3,0), so ABCDEFGHIJKLMNOP is written as
//   A M N E / I F J B / K C O D / P G H L.
Stencil ReadmeKey() {
    Stencil stencil{4, {}};
    for (const char16_t digit : std::u16string_view(u"1000000101010000")) {
        stencil.holes.push_back(digit == u'1' ? 1 : 0);
    }
    return stencil;
}

std::u16string Read(std::u16string_view cryptogram, const MistakeCandidate& candidate) {
    std::u16string text = reading::ReadInOrder(cryptogram, candidate.orders, 16);
    for (const std::size_t lost : candidate.lost) {
        text[lost] = u'?';
    }
    return text;
}

// Each mistake made on paper with the key above, and the one candidate that
// undoes it.
TEST(WritingMistakes, EachKindIsUndoneOnAHandWrittenBlock) {
    const reading::StencilPlaces places = reading::PlacesOf(ReadmeKey(), GrilleConvention{}, 16);
    // Turned the wrong way before the third position: IJKL in the fourth
    // position's cells, MNOP in the third's.
    const std::u16string wrong_turn = u"AIJEMFNBOCKDLGHP";
    const std::vector<MistakeCandidate> orders =
        reading::PassesOutOfOrder(places, 0, /*other_turn_allowed=*/true);
    // 24 orders, less the four turns each way.
    EXPECT_EQ(orders.size(), 16u);
    const auto turned_wrong = std::find_if(orders.begin(), orders.end(), [](const auto& c) {
        return c.mistake.positions == std::array<int, 4>{0, 1, 3, 2};
    });
    ASSERT_NE(turned_wrong, orders.end());
    EXPECT_EQ(Read(wrong_turn, *turned_wrong), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(turned_wrong->mistake.pass, 2);
    EXPECT_EQ(turned_wrong->key_rotation, 0);

    // EFGH written through the first position's holes, row by row, then
    // turned: E to (0,3), F to (3,2), G to (1,1), H to (3,1).
    const std::u16string previous_order = u"AMNEIGJBKCODPHFL";
    const std::vector<MistakeCandidate> passes = reading::PassesInPreviousOrder(places, 0);
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].mistake.pass, 1);
    EXPECT_EQ(Read(previous_order, passes[0]), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(passes[0].mistake.cells, (std::vector<std::size_t>{3, 5, 13, 14}));
    EXPECT_NE(Read(previous_order, passes[1]), u"ABCDEFGHIJKLMNOP");

    // F and J (places 5 and 6) swapped.
    const std::u16string swapped = u"AMNEIJFBKCODPGHL";
    const std::vector<MistakeCandidate> swaps = reading::NeighboursSwapped(places, 0, swapped);
    const auto at_five = std::find_if(swaps.begin(), swaps.end(),
                                      [](const auto& c) { return c.mistake.place == 5; });
    ASSERT_NE(at_five, swaps.end());
    EXPECT_EQ(Read(swapped, *at_five), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(at_five->mistake.cells, (std::vector<std::size_t>{5, 6}));

    // Row 1 (IFJB) copied twice, row 2 (KCOD) left out: C, D, K and O are lost.
    const std::optional<MistakeCandidate> row = reading::RowTwice(places, 0, u"AMNEIFJBIFJBPGHL");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->mistake.kind, Kind::kRowTwice);
    EXPECT_EQ(row->mistake.row, 1);
    EXPECT_EQ(Read(u"AMNEIFJBIFJBPGHL", *row), u"AB??EFGHIJ?LMN?P");
    // A faultless block has no two rows alike, nor one of a repeated letter.
    EXPECT_FALSE(reading::RowTwice(places, 0, u"AMNEIFJBKCODPGHL").has_value());
    EXPECT_FALSE(reading::RowTwice(places, 0, u"AMNEXXXXXXXXPGHL").has_value());
}

struct Written {
    const char16_t* cryptogram;
    Kind kind;
    int pass;
    std::array<int, 4> positions;
};

// Held-out sentences written with a mistake by the benchmark's own
// reference of the cipher (bench/writing_mistakes.py), under the key below.
TEST(WritingMistakes, SolverReadsAndNamesThePassesMistake) {
    const std::u16string message =
        u"Смотритель_маяка_каждое_утро_поднимался_по_винтовой_лестнице_и_считал_ступени_вслух."
        u"_Их_было_сто_две";
    const Written cases[] = {
        {u"тниС_рмйвсол__уохпле.трсит_оИниднх_ицтемлебьы_иа_слсчя__лмпои_сотаяал_вк_аитно__"
         u"тоскдавтжудоовпее_уе",
         Kind::kPassesOutOfOrder,
         2,
         {0, 1, 3, 2}},
        {u"тдро_Спой_днлмбиуесотморител_тьн_ицИхалее_с_их.см_астя_якпчоаво_в_киаижнтал_ствту"
         u"дооывпесн_у_ле__лои",
         Kind::kPassInPreviousOrder,
         3,
         {0, 1, 2, 3}},
    };
    const std::u16string keys[] = {
        u"0001001000000001000001101000000000000110100100000000000101000000011000010100000100"
        u"010100101100010110",
        u"0000010000000100000110011111001000000000010000001010000110001000011010100000000001"
        u"100001001100000000",
    };
    SolveOptions options;
    // No time limit, so that the outcome is the same on any machine; the
    // restarts bound the search.
    options.seconds = 0;
    options.max_restarts = 40;
    options.keep_searching_while_unreadable = false;
    options.threads = 2;
    options.size = 5;
    options.conventions = {GrilleConvention{10},
                           GrilleConvention{10, TurnDirection::kCounterClockwise}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const SolveOutcome outcome =
            Solve(cases[i].cryptogram, test_support::Model(Language::kRussian), options);
        ASSERT_TRUE(outcome.result.has_value());
        const SolveResult& result = *outcome.result;
        EXPECT_EQ(result.text, message);
        EXPECT_EQ(result.key, keys[i]);
        EXPECT_EQ(result.convention.turn, TurnDirection::kClockwise);
        ASSERT_TRUE(result.mistake.has_value());
        EXPECT_EQ(result.mistake->kind, cases[i].kind);
        EXPECT_EQ(result.mistake->pass, cases[i].pass);
        EXPECT_EQ(result.mistake->positions, cases[i].positions);
        EXPECT_GE(result.confidence, 0.5);
    }
}

// A text whose last position reads as letters sorted, not as Russian, is
// never called probably right, however sure the search was.
TEST(WritingMistakes, ATextReadInSomePositionsOnlyIsDoubted) {
    SolveResult result;
    result.convention = GrilleConvention{10};
    result.language = Language::kRussian;
    result.text =
        u"Смотритель_маяка_каждое_утро_поднимался_по_винтовой_лестнице_и_считал_ступени_вслух."
        u"_Их_было_сто_две";
    result.message_length = result.text.size();
    result.confidence = 0.94;
    const SolveResult faultless =
        reading::DoubtPartialReading(result, test_support::Model(Language::kRussian));
    EXPECT_FALSE(faultless.positions_reading.has_value());
    EXPECT_DOUBLE_EQ(faultless.confidence, 0.94);
    std::sort(result.text.begin() + 75, result.text.end());
    const SolveResult garbled =
        reading::DoubtPartialReading(result, test_support::Model(Language::kRussian));
    ASSERT_TRUE(garbled.positions_reading.has_value());
    EXPECT_EQ(*garbled.positions_reading, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_LT(garbled.confidence, 0.5);
}

// Two readings of the same letters that the n-grams rate alike: the true
// message, every long word in the dictionary, and a wrong stencil's, none of
// whose long words are Russian; only the first may be called probably right.
TEST(WritingMistakes, AMessageOfWordsNoDictionaryKnowsIsNeverCalledRight) {
    const struct {
        std::u16string text;
        double confidence;
    } cases[] = {
        {u"Мы_встретили_одноклассника_у_аптеки.", 0.94},
        {u"Ммы_встретино_дурмолчанизка_к_амещи.", 0.45},
        {u"Мы_встретили_дурнолдчаника_у_амтеми.", 0.45},
    };
    for (const auto& c : cases) {
        SolveResult result;
        result.language = Language::kRussian;
        result.text = c.text;
        result.message_length = c.text.size();
        result.confidence = 0.94;
        const SolveResult judged =
            reading::DoubtUnknownWords(result, test_support::Model(Language::kRussian));
        EXPECT_DOUBLE_EQ(judged.confidence, c.confidence) << c.text.size();
    }
}

}  // namespace
}  // namespace zilmarin::analysis
