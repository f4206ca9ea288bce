// The English interface's fill (Latin letters and digits) known as fill, as
// the Cyrillic one is: told apart from the message, counted before the search,
// and read around.
#include <gtest/gtest.h>

#include <string>

#include "analysis/language/filler.h"
#include "analysis/language/padding.h"
#include "analysis/reading/message_estimate.h"
#include "analysis/search/solve_policy.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/marks.h"
#include "grille/random_source.h"
#include "grille/stencil.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;

// 24 characters of message, then 40 of the Latin fill with 11 digits.
const std::u16string kMill = u"Meet_me_at_the_old_mill.3i4iyljtopmk9my4f0dggc6qpzq05s7leio49ern";

TEST(LatinFill, TheFillIsToldByWhatItsDigitsBringBeside) {
    struct Case {
        std::u16string_view cryptogram;
        bool latin;
    };
    const Case cases[] = {
        // An English message amid the Latin fill.
        {kMill, true},
        // An English message amid the Cyrillic fill: 14 digits, 35 Cyrillic letters.
        {u"The_tea_is_hot.12345678901234бвгдежзиклмнопрстуфкцчшщэюябвгдежзи", false},
        // A Russian message amid the Cyrillic fill: no Latin letters at all.
        {u"Встретимся_у_старой_мельницы_ровно_в_полночь."
         u"бвг1дежз2ик3лмн4опр5сту6фкц7чшщ8эюябвгдежзиклмнопрстуфк",
         false},
        // A Russian message amid the Latin fill: its "В", "а", "й", "ы" and two
        // "ь" (6 of 38 Cyrillic letters) are no draws of the Cyrillic fill.
        {u"Встретимся_у_старой_мельницы_ровно_в_полночь."
         u"qwxythqpvxx66lby1c7bo1cyng9olerc1r5wd63xnvs344pk39xlmoa",
         true},
        // No digits: no sign of either fill, and the Cyrillic one as ever.
        {u"Meet_me_at_the_old_mill.abcdefghijk", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramFillAlphabet(c.cryptogram),
                  c.latin ? kLatinFillerAlphabet : kFillerAlphabet)
            << std::string(c.cryptogram.begin(), c.cryptogram.begin() + 10);
    }
}

TEST(LatinFill, ItsDigitsTellHowMuchOfTheBlockIsFill) {
    const LanguageModel& english = Model(Language::kEnglish, Writing::kProse);
    ASSERT_EQ(kMill.size(), 64U);
    const std::optional<PaddingModel> padding = ChoosePadding(english, kMill);
    ASSERT_TRUE(padding);
    EXPECT_EQ(padding->kind, PaddingKind::kProgramFill);
    EXPECT_EQ(padding->fill_alphabet, kLatinFillerAlphabet);
    // 11 digits, each one of 10 in 36 draws: 11 × 3.6 = 39.6, so 40 of fill
    // and 24 of message.
    EXPECT_EQ(EstimateMessageLength(english, *padding, kMill), 24U);
    // One letter's draw is one in 36; the fill draws no capital, and no mark.
    EXPECT_EQ(DrawUnits(*padding, Language::kEnglish, u'q'), -3584);  // ln(1/36) = −3.584
    EXPECT_LT(DrawUnits(*padding, Language::kEnglish, u'M'), -20000);
    EXPECT_LT(DrawUnits(*padding, Language::kEnglish, u'.'), -20000);
    // The digits: 10 draws in 36, ln(10/36) = −1.281.
    EXPECT_EQ(DrawUnits(*padding, Language::kEnglish, u'7'), -1281);
    // What no padding model reads: the fill after the last character it cannot write.
    EXPECT_EQ(MessageLength(kMill, kLatinFillerAlphabet), 24U);
}

// The English interface's messages are English unless accents mark another
// language: a 39-letter sentence amid 105 characters of its fill leaves too
// few letters beside the fill's draws to rank the languages by.
TEST(LatinFill, EnglishIsTriedFirstAmidItUnlessAccentsMarkAnother) {
    const std::u16string english =
        u"My_brother_plays_the_drums_every_night.ujzde8gxd6ncf10epf91dhodzdoc9is0j8ht9lgmxg9edn581"
        u"u33xtplpft75v2seh60kvj50ce9uvw53efr4edt2sywb3wkh5dnsipzz";
    ASSERT_EQ(english.size(), 144U);
    EXPECT_EQ(PlanLanguages(english, std::nullopt).models.at(0).language(), Language::kEnglish);
    const std::u16string german =
        u"Über_die_Brücke_läuft_ein_Hund.ujzde8gxd6ncf10epf91dhodzdoc9is0j8ht9lgmxg9edn581"
        u"u33xtplpft75v2seh60kvj50ce9uvw53efr4edt2sywb3wkh5dnsipzz";
    EXPECT_EQ(PlanLanguages(german, std::nullopt).models.at(0).language(), Language::kGerman);
}

// A class message written in the English interface at N = 4, the language not
// told: read in English, its 32 characters told from the 32 of fill.
TEST(LatinFill, AShortEnglishMessageAmidItIsFoundAndEndsWhereItDoes) {
    const std::u16string prepared =
        u"Meet_me_at_the_old_mill_at_nine.q7wz2kx9vj4bn0fy8hr3pl5gc1ds6tuo";
    ASSERT_EQ(prepared.size(), 64U);
    const auto random = MakeRandomSource(36);
    const Stencil stencil = RandomStencil(4, *random);
    const std::u16string cryptogram = EncryptBlocks(stencil, prepared);
    const LanguagePlan plan = PlanLanguages(cryptogram, std::nullopt);
    ASSERT_FALSE(plan.models.empty());
    EXPECT_EQ(plan.models[0].language(), Language::kEnglish);
    SolveOptions options;
    options.seconds = 20;
    options.threads = 3;
    const SolveOutcome outcome = SolveInLanguages(cryptogram, plan.models, options, {}, {});
    ASSERT_TRUE(outcome.result);
    const SolveResult& result = *outcome.result;
    EXPECT_EQ(result.language, Language::kEnglish);
    EXPECT_EQ(result.text, prepared);
    EXPECT_EQ(result.key, KeyText(stencil));
    EXPECT_EQ(result.padding, PaddingKind::kProgramFill);
    EXPECT_EQ(result.message_length, 32U);
}

}  // namespace
}  // namespace zilmarin::analysis
