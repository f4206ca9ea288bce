#include "analysis/reading/word_doubt.h"

#include <gtest/gtest.h>

#include "analysis/reading/partial_reading.h"
#include "analysis/reading/result_reading.h"
#include "grille/blocks.h"
#include "grille/random_source.h"
#include "grille/stencil.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis::reading {
namespace {

using test_support::Model;

// A short message amid this program's fill, read through its stencil turned one
// orbit further: where that trades a letter between words and leaves a word the
// dictionary does not know («выроси»), the true reading one turn away knows all
// its words, so the near reading is doubted and the true one shown beside it.
// The true reading, whose words are all known, keeps its confidence.
TEST(WordDoubt, ANearReadingWithAnUnknownWordIsDoubtedBesideTheTrueOne) {
    const LanguageModel& model = Model(Language::kRussian);
    const auto random = MakeRandomSource(15);
    const Stencil stencil = RandomStencil(5, *random);
    const std::u16string plain = PrepareText(u"Вдоль дороги выросли высокие сугробы.", 5, *random);
    const std::u16string cryptogram = EncryptBlocks(stencil, plain);
    const GrilleConvention convention{.side = 10};
    const std::optional<PaddingModel> padding = PaddingFor(model, convention, cryptogram);
    const std::optional<std::vector<std::uint8_t>> turns = TurnsOf(stencil);
    ASSERT_TRUE(turns);

    SolveResult truth = MakeResult(model, convention, cryptogram, *turns, padding, {});
    ASSERT_EQ(MessageOf(truth), u"Вдоль_дороги_выросли_высокие_сугробы.");
    truth.confidence = 0.9;
    EXPECT_EQ(DoubtBesideKnownWords(truth, model, cryptogram, {}).confidence, 0.9);

    int doubted = 0;
    std::vector<std::uint8_t> near = *turns;
    for (std::size_t orbit = 0; orbit < near.size(); ++orbit) {
        for (std::uint8_t turn = 1; turn < 4; ++turn) {
            near[orbit] = static_cast<std::uint8_t>(((*turns)[orbit] + turn) & 3);
            SolveResult reading = MakeResult(model, convention, cryptogram, near, padding, {});
            const double behind =
                (truth.whole_score_per_character - reading.whole_score_per_character) *
                static_cast<double>(cryptogram.size());
            const std::optional<std::size_t> unknown = UnknownWordsIn(model, MessageOf(reading));
            // Only a near reading that the language rates about as well is in question.
            if (!unknown || *unknown == 0 || behind < -kWordDoubtMargin ||
                behind > kWordDoubtMargin) {
                continue;
            }
            reading.confidence = 0.9;
            const SolveResult weighed = DoubtBesideKnownWords(reading, model, cryptogram, {});
            EXPECT_LT(weighed.confidence, 0.5) << orbit;
            ASSERT_FALSE(weighed.alternatives.empty()) << orbit;
            ++doubted;
        }
        near[orbit] = (*turns)[orbit];
    }
    EXPECT_GT(doubted, 0);
}

}  // namespace
}  // namespace zilmarin::analysis::reading

namespace zilmarin::analysis::reading {
namespace {

// Few of the message's words known holds a short message (amid its fill, or
// within three times the shortest unique length) below probably right; a
// longer text without fill reads surely by its n-grams and keeps its
// confidence: holding it kept the search going to its limit on technical
// prose read exactly.
TEST(WordJudgement, OnlyAShortMessageIsHeldForWordsItsDictionaryLacks) {
    const std::u16string garbled = u"Ммы_встретино_дурмолчанизка_к_амещи.";  // 37
    const std::u16string four = garbled + garbled + garbled + garbled;       // 148
    const struct {
        std::size_t message_length;
        std::size_t shortest_unique;
        double confidence;
    } cases[] = {
        {148, 40, 0.94},  // 148 ≥ 3 × 40: judged by its n-grams
        {148, 60, 0.45},  // 148 < 3 × 60
        {37, 10, 0.45},   // amid its fill
    };
    for (const auto& c : cases) {
        SolveResult result;
        result.language = Language::kRussian;
        result.text = four;
        result.padding = PaddingKind::kProgramFill;
        result.message_length = c.message_length;
        result.shortest_unique_message = c.shortest_unique;
        result.confidence = 0.94;
        EXPECT_DOUBLE_EQ(DoubtUnknownWords(result, Model(Language::kRussian)).confidence,
                         c.confidence)
            << c.message_length << " " << c.shortest_unique;
    }
}

}  // namespace
}  // namespace zilmarin::analysis::reading
