// The case of a typed message's letters, and this program's fill read
// character by character: what tells a short message from the letters around it.
#include <gtest/gtest.h>

#include <string>

#include "analysis/language/letter_case.h"
#include "analysis/language/padding.h"
#include "analysis/reading/certainty.h"
#include "analysis/search/solver.h"
#include "grille/blocks.h"
#include "grille/random_source.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;

TEST(LetterCase, CapitalsAreLikelyAtAStartAndRareInsideAWord) {
    // Russian: a capital after a letter 1 %, after a plain space 19 %, after
    // ". " 90 %, at a message's start 90 %; units are thousandths of a nat.
    const std::optional<LetterCaseModel> russian =
        LetterCaseModel::For(Language::kRussian, u"Вы упомянули");
    ASSERT_TRUE(russian);
    const auto cell = [](char16_t unit) { return LetterCaseModel::CellOf(unit); };
    EXPECT_EQ(russian->Units(cell(u'_'), cell(u'у'), cell(u'П')), -4605);  // ln 0.01
    EXPECT_EQ(russian->Units(cell(u'у'), cell(u'п'), cell(u'о')), -10);    // ln 0.99
    EXPECT_EQ(russian->Units(cell(u'и'), cell(u'_'), cell(u'П')), -1661);  // ln 0.19
    EXPECT_EQ(russian->Units(cell(u'.'), cell(u'_'), cell(u'П')), -105);   // ln 0.90
    EXPECT_EQ(russian->Units(cell(u'.'), cell(u'_'), cell(u'п')), -2303);  // ln 0.10
    EXPECT_EQ(russian->Units(cell(u'и'), cell(u'_'), cell(u'7')), 0);
    EXPECT_EQ(russian->StartUnits(cell(u'В')), -105);
    // "Вы_уп": start capital, then four lowercase letters or a space:
    // ln 0.9 + ln 0.99 + 0 + ln 0.81 + ln 0.99.
    EXPECT_EQ(russian->MessageUnits(u"Вы_уп"), -105 - 10 + 0 - 211 - 10);

    // Letters of one case, or capitals for the most part, tell nothing.
    EXPECT_FALSE(LetterCaseModel::For(Language::kRussian, u"ВЫ УПОМЯНУЛИ"));
    EXPECT_FALSE(LetterCaseModel::For(Language::kEnglish, u"you said"));
    EXPECT_FALSE(LetterCaseModel::For(Language::kEnglish, u"YOU SAid"));
}

TEST(LetterCase, ThisProgramsFillIsKnownCharacterByCharacter) {
    // 39 characters, "к" among them twice, "А" the only capital, no "а".
    const PaddingModel fill = ProgramFillPadding(Model(Language::kRussian));
    EXPECT_EQ(DrawUnits(fill, Language::kRussian, u'б'), -3664);  // ln 1/39
    EXPECT_EQ(DrawUnits(fill, Language::kRussian, u'к'), -2970);  // ln 2/39
    EXPECT_EQ(DrawUnits(fill, Language::kRussian, u'А'), -3664);
    EXPECT_EQ(DrawUnits(fill, Language::kRussian, u'ё'), -3664);  // told from "е": 1/39
    for (const char16_t never : std::u16string(u"аБйхъыь_.")) {
        EXPECT_LE(DrawUnits(fill, Language::kRussian, never), -30000) << int{never};
    }
    // An English model reads every Cyrillic letter as one class, "other": the
    // fill draws 28 lowercase ones, ten digits and "А".
    const PaddingModel english = ProgramFillPadding(Model(Language::kEnglish));
    EXPECT_EQ(DrawUnits(english, Language::kEnglish, u'ж'), -331);   // ln 28/39
    EXPECT_EQ(DrawUnits(english, Language::kEnglish, u'7'), -1361);  // ln 10/39
    EXPECT_EQ(DrawUnits(english, Language::kEnglish, u'А'), -3664);  // ln 1/39
    EXPECT_LE(DrawUnits(english, Language::kEnglish, u'w'), -30000);
}

// The model reads "ё" as "е"; a text that writes it has it for 1.4 % of the two.
TEST(LetterCase, AMessageThatReadsAlikeWithEOrYoIsReadWithE) {
    EXPECT_EQ(WithinClassUnits(Language::kRussian, u'ё'), -4247);  // ln 0.0143
    EXPECT_EQ(WithinClassUnits(Language::kRussian, u'Е'), -14);    // ln 0.9857
    EXPECT_EQ(WithinClassUnits(Language::kRussian, u'ж'), 0);
    EXPECT_EQ(WithinClassUnits(Language::kEnglish, u'ё'), 0);

    // Two readings of one block, the same but for where its "е" and "ё" lie:
    // the fill draws either at 1/39, the message pays 4.233 nats for "ё".
    const LanguageModel& model = Model(Language::kRussian);
    const PaddingModel fill = ProgramFillPadding(model);
    const std::u16string with_yo = u"Почему_тестируёмый_выпуск9е3А5к";
    const std::u16string with_e = u"Почему_тестируемый_выпуск9ё3А5к";
    const OrderChoice choice = ChooseReading(
        model, with_yo, &fill, with_yo.size(), [&](int rotation) -> std::optional<std::u16string> {
            return rotation == 0   ? with_yo
                   : rotation == 1 ? with_e
                                   : std::optional<std::u16string>{};
        });
    EXPECT_EQ(choice.text, with_e);
    EXPECT_NEAR(choice.margin, 4.233, 0.0015);
}

// Messages from the solver's benchmark that it once read wrong, each with the
// fill the window gave it: the search put a letter of the message among the
// fill and took a letter of the fill into the message ("ри_упомянули"), or a
// capital into the middle of a word ("оКкурко_став_ить").
TEST(LetterCase, ShortRussianMessagesComeBackWithTheirFillAfterThem) {
    const std::u16string texts[] = {
        u"Вы_упомянули,_что_тестируемый_дистрибутив_иногдаю7щеяпмцэздя95чз5бярэзё0д9юд1жн1гёёо"
        u"кбспэеонирк5леэ3",
        u"Разве_исправления,_добавляемые_в_нестабильный9о7мбщб6рто2вч69т8э03уи0чббц2цфстпеч3щ9ё"
        u"суцт8сгп5сдг0мс",
        u"Как_установить_окружение_разработчика_для_сборки_пакетов?6рэ9бгелфф0бтмё58голуф85нрцз"
        u"коп5т5Ау5цбфз9б",
    };
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const auto random = MakeRandomSource(seed);
        const Stencil stencil = RandomStencil(5, *random);
        for (const std::u16string& text : texts) {
            ASSERT_EQ(text.size(), 100U);
            SolveOptions options;
            options.size = 5;
            options.seconds = 30;
            const SolveOutcome outcome =
                Solve(EncryptBlocks(stencil, text), Model(Language::kRussian), options);
            ASSERT_TRUE(outcome.result);
            EXPECT_EQ(outcome.result->text, text) << seed;
            EXPECT_LT(outcome.result->message_length, 60U) << seed;
        }
    }
}

}  // namespace
}  // namespace zilmarin::analysis

namespace zilmarin::analysis {
namespace {

// A class's sentences end without a mark: the message ends where its last
// word does, and the fill's first letter is no message where it would only
// begin another word («тетради» then «к», which the fill draws twice as often
// as each other letter, read before as «тетрадикАл»).
TEST(MessageEnd, AMessageWithoutAFinalMarkEndsWithItsLastWord) {
    const LanguageModel& model = Model(Language::kRussian);
    const PaddingModel fill = ProgramFillPadding(model);
    struct Case {
        std::u16string_view text;
        std::size_t message_length;
    };
    const Case cases[] = {
        {u"Учитель_раздал_проверенные_тетради"
         u"кАлл9з7држ2я1шнё2бшю9Аясо8ёфббб5Ашнюб4оя26оцоо0тбэ6ёлтжк3ю3мут823щ",
         34},
        // With a mark, as ever: the fill's "к" is no letter after it.
        {u"Мы_нашли_в_лесу_много_белых_грибов."
         u"кеечкур9н9в8кющ3ч5я3свбч0фшю4к6лпоблфлз33ч36ляэ4ч8цчякщ04п2с233ц0",
         35},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.text.size(), 100U);
        const std::u16string text(c.text);
        const OrderChoice choice =
            ChooseReading(model, text, &fill, text.size(), [&](int rotation) {
                return rotation == 0 ? std::optional<std::u16string>(text) : std::nullopt;
            });
        EXPECT_EQ(choice.message_length, c.message_length) << "of " << c.message_length;
    }
}

}  // namespace
}  // namespace zilmarin::analysis
