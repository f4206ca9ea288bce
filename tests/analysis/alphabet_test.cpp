#include <gtest/gtest.h>

#include "analysis/language/alphabet.h"
#include "analysis/language/detect.h"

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
        {Language::kEnglish, u'é', u'ж'},      {Language::kGerman, u'Ä', u'ä'},
        {Language::kGerman, u'ẞ', u'ß'},       {Language::kGerman, u'é', u'E'},
        {Language::kGerman, u'Ç', u'c'},       {Language::kGerman, u'\u2019', u','},
        {Language::kFrench, u'É', u'e'},       {Language::kFrench, u'è', u'E'},
        {Language::kFrench, u'ç', u'C'},       {Language::kFrench, u'Œ', u'o'},
        {Language::kFrench, u'à', u'a'},       {Language::kFrench, u'Ü', u'u'},
        {Language::kFrench, u'ÿ', u'y'},       {Language::kFrench, u'ß', u's'},
        {Language::kFrench, u'«', u'.'},       {Language::kFrench, u'\u00A0', u'_'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassOf(c.language, c.a), ClassOf(c.language, c.b))
            << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
    }
}

TEST(Alphabet, DistinctLettersAndKindsGetDistinctClasses) {
    const std::pair<Language, std::u16string> alphabets[] = {
        {Language::kRussian, u"абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        {Language::kEnglish, u"abcdefghijklmnopqrstuvwxyz"},
        {Language::kGerman, u"abcdefghijklmnopqrstuvwxyzäöüß"},
        {Language::kFrench, u"abcdefghijklmnopqrstuvwxyz"},
    };
    for (const auto& [language, letters] : alphabets) {
        EXPECT_EQ(static_cast<std::size_t>(LetterCount(language)), letters.size());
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

TEST(Alphabet, LanguageCodesReadBack) {
    for (const auto& [language, code] :
         {std::pair{Language::kRussian, "ru"}, std::pair{Language::kEnglish, "en"},
          std::pair{Language::kGerman, "de"}, std::pair{Language::kFrench, "fr"}}) {
        EXPECT_EQ(LanguageCode(language), code);
        EXPECT_EQ(LanguageFromCode(code), language);
    }
    EXPECT_EQ(LanguageFromCode("es"), std::nullopt);
    EXPECT_EQ(LanguageFromCode("DE"), std::nullopt);
}

TEST(Alphabet, AccentedLatinLettersAreLatinLettersOnTheirBase) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'A', u'a'}, {u'z', u'z'}, {u'À', u'a'}, {u'Æ', u'a'},   {u'Ç', u'c'}, {u'Ð', u'd'},
        {u'Ñ', u'n'}, {u'Ø', u'o'}, {u'Ý', u'y'}, {u'ß', u's'},   {u'ÿ', u'y'}, {u'œ', u'o'},
        {u'Ÿ', u'y'}, {u'ẞ', u's'}, {u'×', 0},    {u'÷', 0},      {u'þ', 0},    {u'\u00AA', 0},
        {u'1', 0},    {u'ж', 0},    {u'_', 0},    {u'\u0100', 0},
    };
    for (const auto& [unit, base] : cases) {
        EXPECT_EQ(LatinBaseLetter(unit), base) << static_cast<int>(unit);
        EXPECT_EQ(IsLatinLetter(unit), base != 0) << static_cast<int>(unit);
    }
}

TEST(Detect, LanguageFollowsTheMajorityScript) {
    EXPECT_EQ(DetectLanguage(u"ПРИВЕТ_МИР"), Language::kRussian);
    EXPECT_EQ(DetectLanguage(u"HELLO_WORLD_и"), Language::kEnglish);
    EXPECT_EQ(DetectLanguage(u"12345"), Language::kRussian);
    EXPECT_EQ(DetectLanguage(u"Grüße aus München"), Language::kGerman);
    EXPECT_EQ(DetectLanguage(u"Le café est déjà prêt"), Language::kFrench);
}

TEST(Detect, AccentedLettersMarkGermanOrFrench) {
    const std::pair<std::u16string, std::optional<Language>> cases[] = {
        {u"GRUESSE_AUS_MUENCHEN", std::nullopt},
        {u"Grüße aus München", Language::kGerman},
        {u"ÜBER DIE BRÜCKE", Language::kGerman},
        {u"Le café est déjà prêt", Language::kFrench},
        {u"LEVÉEÀL'AUBE", Language::kFrench},
        // One mark is no sign, and neither are two among many plain letters.
        {u"We met at the café", std::nullopt},
        {u"Café au lait and a crêpe" + std::u16string(400, u'x'), std::nullopt},
        // As many of each: neither.
        {u"Müßig à Noël", std::nullopt},
        {u"Привет, ёжик", std::nullopt},
    };
    for (const auto& [text, marked] : cases) {
        EXPECT_EQ(MarkedLatinLanguage(text), marked) << text.size();
    }
}

TEST(Detect, LettersOnlyMeansNoSpaceAndHardlyAnythingButLetters) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"DIEKATZESCHLAEFTAUFDEMSOFA", true},
        {u"ВСТРЕЧАЕМСЯЗАВТРАУМОСТА", true},
        {u"LEVÉEÀLAUBEÇAVA", true},
        {u"DIE_KATZE_SCHLAEFT", false},
        {u"DIE KATZE", false},
        {u"DIEKATZE\nSCHLAEFT", false},
        // One mark in fifty is let pass, two are not.
        {std::u16string(49, u'A') + u".", true},
        {std::u16string(48, u'A') + u".7", false},
        {u"", false},
    };
    for (const auto& [text, letters_only] : cases) {
        EXPECT_EQ(LooksLettersOnly(text), letters_only) << text.size();
    }
}

TEST(Detect, TheOtherLanguageIsWorthATryWhenItsScriptIsWellRepresented) {
    using Languages = std::vector<Language>;
    const auto en = Language::kEnglish;
    const auto de = Language::kGerman;
    const auto fr = Language::kFrench;
    const auto ru = Language::kRussian;
    EXPECT_EQ(CandidateLanguages(u"ПРИВЕТ_МИР"), Languages{ru});
    EXPECT_EQ(CandidateLanguages(u"HELLO_WORLD"), (Languages{en, de, fr}));
    EXPECT_EQ(CandidateLanguages(u"Grüße aus München"), (Languages{de, en, fr}));
    EXPECT_EQ(CandidateLanguages(u"Le café est déjà prêt"), (Languages{fr, en, de}));
    // An English message of 16 letters, filled up with more Cyrillic ones.
    EXPECT_EQ(CandidateLanguages(u"MEET_ME_AT_THE_OLD_BRIDGEабвгдежзиклмнопрстуфкцч"),
              (Languages{ru, en, de, fr}));
    EXPECT_EQ(CandidateLanguages(u"MEET_ME_AT_THE_OLD_BRIDGE_TODAY_щ"), (Languages{en, de, fr}));
    EXPECT_EQ(CandidateLanguages(u"MEET_ME_AT_THE_OLD_BRIDGE_TODAYабвгдежзиклмнопр"),
              (Languages{en, de, fr, ru}));
}

// This program fills a short message with Cyrillic letters and digits: the
// letters its digits tell of count for no language, so a Latin message amid
// them comes first, and a Russian one stays first.
TEST(Detect, WhatThisProgramsFillWroteIsNoSignOfTheLanguage) {
    using Languages = std::vector<Language>;
    const auto en = Language::kEnglish;
    const auto de = Language::kGerman;
    const auto fr = Language::kFrench;
    const auto ru = Language::kRussian;
    // 35 characters of message, 109 of fill as the window draws it.
    const std::u16string fill =
        u"8ч3цягиццц2впс7зрэрщ8я2пирпквмбчюод5уяжо7ш14щ613кчп0кёшАрд59ммёп59ёбя4бнуолнёебиэм9шв"
        u"0няиш8фчщ9щ7т45кцюкуркфл";
    EXPECT_EQ(CandidateLanguages(u"The_river_was_hidden_by_a_thick_fog" + fill),
              (Languages{en, de, fr, ru}));
    EXPECT_EQ(CandidateLanguages(u"Утром_над_рекой_стоял_густой_туман" + fill), Languages{ru});
    EXPECT_EQ(CandidateLanguages(u"Мы_играли_в_Minecraft_до_вечера" + fill), Languages{ru});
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
