// The words a model knows: read from a dictionary's expanded lines, kept in the
// model's file and checked there, and what they add to a reading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "analysis/language/model_builder.h"
#include "analysis/language/model_checks.h"
#include "analysis/language/word_filter.h"

namespace zilmarin::analysis {
namespace {

std::vector<SymbolClass> Word(Language language, std::u16string_view text) {
    return ClassesOf(language, text);
}

WordFilterView ViewOf(const BuiltWordFilter& built) {
    return {built.bits, built.word_count, kFilterProbes};
}

// Flags after "/" are no word, nor are words of three letters or fewer; case
// and «ё» fold as the model folds them, and an elided French article is cut
// off at its apostrophe.
TEST(WordFilter, KnowsTheDictionarysFormsAndNothingOfItsFlags) {
    std::vector<std::vector<SymbolClass>> words;
    AddDictionaryWords(Language::kRussian, u"Туман/ABC\nподоконник\nкот\nёлка/XY\n", &words);
    ASSERT_EQ(words.size(), 3U);  // туман, подоконник, ёлка
    const BuiltWordFilter built = BuildWordFilter(words);
    const WordFilterView filter = ViewOf(built);
    EXPECT_EQ(filter.word_count, 3U);
    EXPECT_EQ(filter.bit_count(), 64U);  // 3 × 10 bits, in one word
    EXPECT_TRUE(filter.Contains(Word(Language::kRussian, u"туман")));
    EXPECT_TRUE(filter.Contains(Word(Language::kRussian, u"ПОДОКОННИК")));
    EXPECT_TRUE(filter.Contains(Word(Language::kRussian, u"елка")));
    EXPECT_FALSE(filter.Contains(Word(Language::kRussian, u"abc")));

    std::vector<std::vector<SymbolClass>> french;
    AddDictionaryWords(Language::kFrench, u"t'bâillonnez/n'l'm'|\n", &french);
    ASSERT_EQ(french.size(), 1U);
    EXPECT_EQ(french[0], Word(Language::kFrench, u"baillonnez"));
}

// 750 units for each letter beyond the third of a known word with a non-letter
// on both sides: «туман» (5 letters) 1 500, «рекой» 1 500 only once a mark
// follows it, «над» nothing (three letters), «туманы» unknown.
TEST(WordFilter, AddsToAReadingOnlyTheKnownWordsItHoldsWhole) {
    std::vector<std::vector<SymbolClass>> words;
    AddDictionaryWords(Language::kRussian, u"туман\nрекой\nнад\n", &words);
    const BuiltWordFilter built = BuildWordFilter(words);
    const WordFilterView filter = ViewOf(built);
    const struct {
        std::u16string_view text;
        std::int64_t units;
    } cases[] = {
        {u". туман над рекой", 1500}, {u". туман над рекой.", 3000},
        {u"туман над рекой.", 1500},  // the first word may be cut at the start
        {u". туманы над рекой", 0},   {u". ТУМАН_", 1500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KnownWordUnits(filter, Language::kRussian, Word(Language::kRussian, c.text)),
                  c.units)
            << std::string(c.text.begin(), c.text.end()).size();
    }
    EXPECT_EQ(KnownWordUnits({}, Language::kRussian, Word(Language::kRussian, u". туман.")), 0);
}

// The share is by letters of words of four letters or more, each with a
// non-letter after it (the message's start counts before the first):
// «тумон» unknown, 10 of 15 letters known; «дурманы» unknown, 5 of 12; too few
// letters to judge below 12.
TEST(WordFilter, JudgesAMessageByTheShareOfItsLettersInKnownWords) {
    std::vector<std::vector<SymbolClass>> words;
    AddDictionaryWords(Language::kRussian, u"туман\nстоял\nрекой\n", &words);
    const BuiltWordFilter built = BuildWordFilter(words);
    const WordFilterView filter = ViewOf(built);
    const struct {
        std::u16string_view message;
        std::optional<double> share;
    } cases[] = {
        {u"Туман_стоял_над_рекой.", 1.0},
        {u"Тумон_стоял_над_рекой.", 10.0 / 15},
        {u"Дурманы_стоял.", 5.0 / 12},
        {u"Туман_стоял_над_рекой", std::nullopt},  // 10 letters judged
        {u"Дурман_стоял.", std::nullopt},          // 11
    };
    for (const auto& c : cases) {
        const std::optional<double> share =
            KnownWordShare(filter, Language::kRussian, Word(Language::kRussian, c.message));
        ASSERT_EQ(share.has_value(), c.share.has_value()) << c.message.size();
        if (c.share) {
            EXPECT_DOUBLE_EQ(*share, *c.share) << c.message.size();
        }
    }
}

// The words the filter does not know are counted one by one, of the same
// words the share judges (four letters or more, a non-letter after each):
// «тумон» and «дурманы» unknown; «над» too short to judge; «рекой» cut by the
// message's end not judged; nothing at all without a filter.
TEST(WordFilter, CountsTheWordsItDoesNotKnow) {
    std::vector<std::vector<SymbolClass>> words;
    AddDictionaryWords(Language::kRussian, u"туман\nстоял\nрекой\n", &words);
    const BuiltWordFilter built = BuildWordFilter(words);
    const WordFilterView filter = ViewOf(built);
    const struct {
        std::u16string_view message;
        std::size_t unknown;
    } cases[] = {
        {u"Туман_стоял_над_рекой.", 0},
        {u"Тумон_стоял_над_рекой.", 1},
        {u"Тумон_дурманы_над_рекой.", 2},
        {u"Туман_стоял_над_рекно", 0},
        {u"Над_лес.", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnknownWordCount(filter, Language::kRussian, Word(Language::kRussian, c.message)),
                  c.unknown)
            << c.message.size();
    }
    EXPECT_EQ(UnknownWordCount({}, Language::kRussian, Word(Language::kRussian, u"Тумон.")),
              std::nullopt);
}

class ModelWithWords : public ::testing::Test {
protected:
    ModelWithWords() {
        model_ = BuildModel(Language::kEnglish, {u"the cat sat on the mat", u"a rat sat on a hat",
                                                 u"that is that, the cat sat"});
        std::vector<std::vector<SymbolClass>> words;
        AddDictionaryWords(Language::kEnglish, u"kettle\numbrella\nlighthouse\n", &words);
        model_.SetWords(BuildWordFilter(words));
        path_ = std::filesystem::temp_directory_path() /
                ("zilmarin-words-" + std::to_string(getpid()) + ".ngrams");
    }
    ~ModelWithWords() override { std::filesystem::remove(path_); }

    bool ReadBack(const std::string& bytes, LanguageModel* read, ModelError* error) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
        return LanguageModel::Read(path_, read, error);
    }

    LanguageModel model_;
    std::filesystem::path path_;
};

TEST_F(ModelWithWords, KeepsItsWordsInItsFile) {
    LanguageModel read;
    ModelError error;
    ASSERT_TRUE(ReadBack(model_.FileBytes(), &read, &error)) << error.Text();
    EXPECT_EQ(read.words().word_count, 3U);
    EXPECT_TRUE(read.words().Contains(Word(Language::kEnglish, u"Umbrella")));
    EXPECT_FALSE(read.words().Contains(Word(Language::kEnglish, u"lamppost")));
}

// The filter's bits are the file's last table, the 8 bytes before the
// checksum (3 words, 64 bits). All of them set would take any text for words;
// a file of the format before words were kept is another version.
TEST_F(ModelWithWords, RefusesAFilterOfAllOnesAndTheFormatBeforeIt) {
    const std::string good = model_.FileBytes();
    std::string all_ones = good;
    std::memset(all_ones.data() + all_ones.size() - 16, 0xFF, 8);
    SealModelBytes(all_ones);
    std::string unsealed = good;
    unsealed[unsealed.size() - 16] = static_cast<char>(unsealed[unsealed.size() - 16] ^ 0x04);
    std::string format_five = good;
    format_five[8] = 5;
    SealModelBytes(format_five);
    const struct {
        const char* what;
        const std::string& bytes;
        ModelProblem problem;
    } cases[] = {
        {"all ones, resealed", all_ones, ModelProblem::kNotALanguage},
        {"a bit of the filter", unsealed, ModelProblem::kChecksum},
        {"format 5", format_five, ModelProblem::kOtherVersion},
    };
    for (const auto& c : cases) {
        LanguageModel read;
        ModelError error;
        EXPECT_FALSE(ReadBack(c.bytes, &read, &error)) << c.what;
        EXPECT_EQ(error.problem, c.problem) << c.what << ": " << error.Text();
    }
}

}  // namespace
}  // namespace zilmarin::analysis
