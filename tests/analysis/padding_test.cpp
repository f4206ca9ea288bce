// Which padding a block's characters show, under prose and letters-only models.
#include <gtest/gtest.h>

#include <string>

#include "analysis/language/padding.h"
#include "analysis/reading/message_estimate.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;

// 144 letters of German prose, letters only in capitals: one full block of N = 6.
const std::u16string kLetters =
    u"AMABENDKAMENWIRINDASKLEINEDORFAMFLUSSEDERWIRTDESGASTHAUSESGABUNSEINZIMMERUNTERDEMDACHUND"
    u"BRACHTEBROTKÄSEUNDEINENKRUGWEINAMNÄCHSTENTAGSOLLTENWIRDE";

TEST(Padding, MissingSpacesAreFillOnlyToAProseModel) {
    ASSERT_EQ(kLetters.size(), 144U);
    const std::optional<PaddingModel> prose =
        ChoosePadding(Model(Language::kGerman, Writing::kProse), kLetters);
    ASSERT_TRUE(prose);
    EXPECT_EQ(prose->kind, PaddingKind::kOwnLetters);
    // Letters only, a full block reads whole: no stretch of it is fill.
    EXPECT_FALSE(ChoosePadding(Model(Language::kGerman, Writing::kLettersOnly), kLetters));
}

TEST(Padding, ALettersOnlyModelStillSeesANullLetterAndThisProgramsFill) {
    const LanguageModel& letters = Model(Language::kGerman, Writing::kLettersOnly);
    const std::optional<PaddingModel> null_letter =
        ChoosePadding(letters, kLetters.substr(0, 100) + std::u16string(44, u'X'));
    ASSERT_TRUE(null_letter);
    EXPECT_EQ(null_letter->kind, PaddingKind::kNullLetter);
    EXPECT_EQ(null_letter->null_letter, u'X');
    // Ten digits among 44 characters of this program's fill.
    const std::optional<PaddingModel> program = ChoosePadding(
        letters, kLetters.substr(0, 100) + u"к7шо9п1рзе3лм5нта8бв2гдюэ4жщцч6ыхкф0ъьясуипо");
    ASSERT_TRUE(program);
    EXPECT_EQ(program->kind, PaddingKind::kProgramFill);
}

// Letters drawn from a short message's own letters can make one of them
// common, as "и" here (21 of 128, a sixth); a null letter stands out far more.
TEST(Padding, AFrequentLetterOfTheMessageIsNoNullLetter) {
    const std::u16string block =
        u"Есть_ли_разница_между_версиями_пакетов_в_различныхиирлраааиеснжвькысиыоихихдииивдмят"
        u"вяпььсиулитияххалеелхиинчяанмзезртдиирноьосз";
    const std::optional<PaddingModel> padding =
        ChoosePadding(Model(Language::kRussian, Writing::kProse), block);
    ASSERT_TRUE(padding);
    EXPECT_EQ(padding->kind, PaddingKind::kOwnLetters);
}

// A message of two thirds of its block of N = 8, padded with its own letters,
// keeps 33 word spaces of 256 characters, three quarters of English's share: as
// whole prose, the fill's letters broke every reading of it. Prose of the same
// book keeps 50.
TEST(Padding, AMessageOfMostOfItsBlockStillShowsItsFill) {
    const LanguageModel& english = Model(Language::kEnglish, Writing::kProse);
    const std::u16string padded =
        u"And_she_said_unto_them,_Call_me_not_Naomi,_call_me_Mara:_for_the_Almighty_hath_dealt_"
        u"very_bitterly_with_me._I_went_out_full,_and_the_LORD_hath_brought_me_home_again_empty:"
        u"lnmueIhgLfnyileraednohrDhtomurtdatuheathearehyotDhhryeiuiltnrhyituwontutNllDCvttuirll";
    ASSERT_EQ(padded.size(), 256U);
    const std::optional<PaddingModel> padding = ChoosePadding(english, padded);
    ASSERT_TRUE(padding);
    EXPECT_EQ(padding->kind, PaddingKind::kOwnLetters);

    const std::u16string prose =
        u"When_she_saw_that_she_was_stedfastly_minded_to_go_with_her,_then_she_left_speaking_"
        u"unto_her._So_they_two_went_until_they_came_to_Bethlehem._And_it_came_to_pass,_when_"
        u"they_were_come_to_Bethlehem,_that_all_the_city_was_moved_about_them,_and_they_said,_"
        u"Is_thi";
    ASSERT_EQ(prose.size(), 256U);
    EXPECT_FALSE(ChoosePadding(english, prose));
}

TEST(Padding, TheBlocksMarksTellHowLongItsMessageIs) {
    const LanguageModel& russian = Model(Language::kRussian, Writing::kProse);
    // 8 digits of this program's fill in a block of 100: 8 × 39 / 10 = 31 fill.
    const std::u16string program =
        std::u16string(u"Встретимся_у_старой_мельницы_ровно_в_полночь.") +
        u"бвг1дежз2ик3лмн4опр5сту6фкц7чшщ8эюябвгдежзиклмнопрстуфк";
    ASSERT_EQ(program.size(), 100U);
    EXPECT_EQ(EstimateMessageLength(russian, ProgramFillPadding(russian), program), 69U);
    // An English message amid this program's Cyrillic fill, its 49 characters
    // drawn with 14 digits (14 × 3.9 = 55 fill by the digits alone): the
    // message's Latin letters, spaces and mark cannot be fill, so 15 are left,
    // not none.
    const LanguageModel& english = Model(Language::kEnglish, Writing::kProse);
    const std::u16string latin =
        u"The_tea_is_hot.12345678901234бвгдежзиклмнопрстуфкцчшщэюябвгдежзи";
    ASSERT_EQ(latin.size(), 64U);
    EXPECT_EQ(EstimateMessageLength(english, ProgramFillPadding(english), latin), 15U);
    // Letters padded with letters: no fill has a word space, and a message
    // has about one in six characters (Russian prose): 7 spaces, some 40 to
    // 55 characters of message in a block of 128.
    const std::u16string own =
        u"Есть_ли_разница_между_версиями_пакетов_в_различныхиирлраааиеснжвькысиыоихихдииивдмят"
        u"вяпььсиулитияххалеелхиинчяанмзезртдиирноьосз";
    const std::optional<std::size_t> estimate =
        EstimateMessageLength(russian, OwnLettersPadding(russian), own);
    ASSERT_TRUE(estimate);
    EXPECT_GE(*estimate, 40U);
    EXPECT_LE(*estimate, 55U);
    EXPECT_FALSE(EstimateMessageLength(russian, OwnLettersPadding(russian), u"бвгдежзик"));
}

}  // namespace
}  // namespace zilmarin::analysis
