#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "analysis/model_builder.h"
#include "analysis/model_files.h"
#include "analysis/random.h"
#include "analysis/turns.h"
#include "grille/blocks.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;
using test_support::RandomTurns;

const std::u16string kRussianText =
    u"Когда_мы_вернулись_домой,_на_столе_лежало_письмо_от_старого_друга,_который_"
    u"давно_уехал_в_другой_город_и_обещал_написать_нам_весной.";
const std::u16string kEnglishText =
    u"When_we_came_back_home,_a_letter_from_an_old_friend_was_lying_on_the_table;_"
    u"he_had_moved_to_another_town_long_ago_and_promised_to_write.";

std::u16string Shuffled(std::u16string text, std::uint64_t seed) {
    SearchRandom random(seed);
    for (std::size_t i = text.size() - 1; i > 0; --i) {
        std::swap(text[i], text[random.Below(static_cast<std::uint32_t>(i + 1))]);
    }
    return text;
}

TEST(LanguageModel, BothModelsLoadWithATableOfEveryQuadgram) {
    for (const Language language : {Language::kRussian, Language::kEnglish}) {
        const LanguageModel& model = Model(language);
        EXPECT_EQ(model.language(), language);
        const auto classes = static_cast<std::size_t>(ClassCount(language));
        EXPECT_EQ(model.table().size(), classes * classes * classes * classes);
        EXPECT_GT(model.corpus_characters(), 1'000'000U);
        EXPECT_GT(model.calibration().language_mean, model.calibration().shuffled_mean);
    }
}

TEST(LanguageModel, RealTextScoresAboveItsShufflesAndWrongDecryptions) {
    for (const auto& [language, text] : {std::pair{Language::kRussian, kRussianText},
                                         std::pair{Language::kEnglish, kEnglishText}}) {
        const LanguageModel& model = Model(language);
        const double real = model.ScorePerCharacter(text);
        EXPECT_GT(real, -3.0);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            EXPECT_LT(model.ScorePerCharacter(Shuffled(text, seed)), real - 1.0) << seed;
        }
        // The text written through one stencil of N = 6, read through others.
        std::u16string block = text.substr(0, 144);
        block.resize(144, u'_');
        const std::u16string cryptogram =
            EncryptBlocks(StencilOfTurns(6, RandomTurns(6, 99)), block);
        const double own = model.ScorePerCharacter(block);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::u16string wrong =
                DecryptBlocks(StencilOfTurns(6, RandomTurns(6, seed)), cryptogram);
            EXPECT_LT(model.ScorePerCharacter(wrong), own - 1.0) << seed;
        }
    }
}

TEST(ModelBuilder, EveryContextIsAProbabilityDistributionWithNoZero) {
    const std::vector<std::u16string> documents = {u"мама мыла раму", u"рама была мыта",
                                                   u"мыла мама раму мылом", u"мама, мы дома!",
                                                   u"дома мама и рама"};
    const LanguageModel model = BuildModel(Language::kRussian, documents);
    const auto classes = static_cast<SymbolClass>(model.class_count());
    const std::vector<SymbolClass> seen = ClassesOf(Language::kRussian, u"мама");
    const std::vector<SymbolClass> unseen = ClassesOf(Language::kRussian, u"щъэю");
    for (const auto& context : {seen, unseen, ClassesOf(Language::kRussian, u"_мы_")}) {
        double total = 0;
        for (SymbolClass d = 0; d < classes; ++d) {
            const int units = model.Units(context[0], context[1], context[2], d);
            EXPECT_GT(units, -32000);
            EXPECT_LE(units, 0);
            total += std::exp(static_cast<double>(units) / LanguageModel::kUnitsPerNat);
        }
        EXPECT_NEAR(total, 1.0, 0.01);
    }
    EXPECT_GT(model.Units(seen[0], seen[1], seen[2], seen[3]),
              model.Units(seen[0], seen[1], seen[2], unseen[0]) + 1000);
}

TEST(ModelFile, ReadsBackWhatWasWrittenAndRefusesDamagedFiles) {
    const LanguageModel model =
        BuildModel(Language::kEnglish, {u"the cat sat on the mat", u"a rat sat", u"hat"});
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zilmarin_model_test_" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "en.ngrams";
    std::string error;
    ASSERT_TRUE(model.Write(path, &error)) << error;

    LanguageModel read;
    ASSERT_TRUE(LanguageModel::Read(path, &read, &error)) << error;
    EXPECT_EQ(read.language(), Language::kEnglish);
    EXPECT_TRUE(std::equal(read.table().begin(), read.table().end(), model.table().begin(),
                           model.table().end()));
    EXPECT_EQ(read.calibration().language_mean, model.calibration().language_mean);
    EXPECT_EQ(read.corpus_characters(), model.corpus_characters());

    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size - 1);
    EXPECT_FALSE(LanguageModel::Read(path, &read, &error));
    EXPECT_NE(error.find("wrong size"), std::string::npos) << error;
    std::ofstream(path, std::ios::trunc) << "not a model at all";
    EXPECT_FALSE(LanguageModel::Read(path, &read, &error));
    EXPECT_FALSE(LanguageModel::Read(folder / "missing.ngrams", &read, &error));
    std::filesystem::remove_all(folder);
}

TEST(ModelBuilder, FortuneFilesSplitAtPercentLines) {
    const std::vector<std::u16string> documents =
        SplitFortunes(u"first\nline\n%\nsecond\r\n%\n%\nthird");
    ASSERT_EQ(documents.size(), 3U);
    EXPECT_EQ(documents[0], u"first\nline\n");
    EXPECT_EQ(documents[1], u"second\n");
    EXPECT_EQ(documents[2], u"third\n");
}

}  // namespace
}  // namespace zilmarin::analysis
