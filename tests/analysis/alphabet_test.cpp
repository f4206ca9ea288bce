#include <gtest/gtest.h>

#include "analysis/alphabet.h"
#include "analysis/detect.h"

namespace zilmarin::analysis {
namespace {

TEST(Alphabet, CharactersThatScoreAlikeShareAClass) {
    struct Case {
        Language language;
        char16_t a;
        char16_t b;
    };
    const Case cases[] = {
        {Language::kRussian, u'_', u' '},      {Language::kRussian, u'_', u'\n'},
        {Language::kRussian, u'ё', u'е'},      {Language::kRussian, u'Ё', u'е'},
        {Language::kRussian, u'Я', u'я'},      {Language::kRussian, u'0', u'7'},
        {Language::kRussian, u',', u'\u00AB'}, {Language::kRussian, u'.', u'\u2014'},
        {Language::kRussian, u'q', u'Z'},      {Language::kEnglish, u'Q', u'q'},
        {Language::kEnglish, u'ж', u'Я'},      {Language::kEnglish, u'!', u'?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassOf(c.language, c.a), ClassOf(c.language, c.b))
            << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
    }
}

TEST(Alphabet, DistinctLettersAndKindsGetDistinctClasses) {
    for (const Language language : {Language::kRussian, Language::kEnglish}) {
        const std::u16string letters = language == Language::kRussian
                                           ? u"абвгдежзийклмнопрстуфхцчшщъыьэюя"
                                           : u"abcdefghijklmnopqrstuvwxyz";
        std::vector<bool> seen(static_cast<std::size_t>(ClassCount(language)));
        for (const char16_t letter : letters + u"_0.\u4E00") {
            const SymbolClass symbol = ClassOf(language, letter);
            ASSERT_LT(symbol, ClassCount(language));
            EXPECT_FALSE(seen[symbol]) << static_cast<int>(letter);
            seen[symbol] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), ClassCount(language));
    }
}

TEST(Detect, LanguageFollowsTheMajorityScript) {
    EXPECT_EQ(DetectLanguage(u"ПРИВЕТ_МИР"), Language::kRussian);
    EXPECT_EQ(DetectLanguage(u"HELLO_WORLD_и"), Language::kEnglish);
    EXPECT_EQ(DetectLanguage(u"12345"), Language::kRussian);
}

TEST(Detect, TheOtherLanguageIsWorthATryWhenItsScriptIsWellRepresented) {
    using Languages = std::vector<Language>;
    EXPECT_EQ(CandidateLanguages(u"ПРИВЕТ_МИР"), Languages{Language::kRussian});
    EXPECT_EQ(CandidateLanguages(u"HELLO_WORLD"), Languages{Language::kEnglish});
    // An English message of 16 letters, filled up with more Cyrillic ones.
    EXPECT_EQ(CandidateLanguages(u"MEET_ME_AT_THE_OLD_BRIDGEабвгдежзиклмнопрстуфкцч"),
              (Languages{Language::kRussian, Language::kEnglish}));
    EXPECT_EQ(CandidateLanguages(u"MEET_ME_AT_THE_OLD_BRIDGE_TODAY_щ"),
              Languages{Language::kEnglish});
}

TEST(Detect, SizeIsTheLargestWholeBlock) {
    const std::pair<std::size_t, std::optional<int>> cases[] = {
        {16, 2},
        {36, 3},
        {64, 4},
        {100, 5},
        {144, 6},
        {900, 15},
        {1800, 15},
        {300, 5},
        {32, 2},
        {0, std::nullopt},
        {15, std::nullopt},
        {17, std::nullopt},
        {901, std::nullopt},
    };
    for (const auto& [length, size] : cases) {
        EXPECT_EQ(SizeForCryptogramLength(length), size) << length;
    }
}

}  // namespace
}  // namespace zilmarin::analysis
