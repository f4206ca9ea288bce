#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analysis/language/filler.h"
#include "analysis/language/model_files.h"
#include "analysis/search/solve_policy.h"
#include "analysis/solve.h"
#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/random_source.h"
#include "grille/stencil.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

// The models folder named in ZILMARIN_MODEL_DIR, the one then searched: the
// build's models, linked, but for the damaged model files named.
class DamagedModels {
public:
    explicit DamagedModels(std::initializer_list<const char*> names) {
        const std::vector<std::filesystem::path> folders = ModelSearchFolders();
        const std::filesystem::path built = *std::find_if(
            folders.begin(), folders.end(),
            [](const auto& folder) { return std::filesystem::exists(folder / "ru.ngrams"); });
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zilmarin-models-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        for (const auto& model : std::filesystem::directory_iterator(built)) {
            std::filesystem::create_symlink(model.path(), folder_ / model.path().filename());
        }
        for (const char* name : names) {
            std::filesystem::remove(folder_ / name);
            std::ofstream(folder_ / name) << "not a model";
        }
        setenv("ZILMARIN_MODEL_DIR", folder_.c_str(), 1);
    }
    ~DamagedModels() {
        unsetenv("ZILMARIN_MODEL_DIR");
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

// The model file a plan could not use, by name, and why.
using Unusable = std::pair<std::string, ModelProblem>;
std::optional<Unusable> UnusableModel(const LanguagePlan& plan) {
    if (!plan.missing_model) {
        return std::nullopt;
    }
    return Unusable{std::filesystem::path(plan.missing_model->file).filename().string(),
                    plan.missing_model->problem};
}

// Cyrillic letters in the majority, and more than a few Latin ones: Russian
// first, English worth a second try.
constexpr std::u16string_view kMixed =
    u"Привет из нашего летнего лагеря, у нас всё хорошо, hello world and again";

std::vector<Language> LanguagesOf(const LanguagePlan& plan) {
    std::vector<Language> languages;
    for (const LanguageModel& model : plan.models) {
        languages.push_back(model.language());
    }
    return languages;
}

TEST(SolvePolicy, OnlyTheFirstLanguagesModelIsRequired) {
    {
        const DamagedModels damaged{"en.ngrams"};
        const LanguagePlan plan = PlanLanguages(kMixed, std::nullopt);
        EXPECT_FALSE(plan.missing_model);
        ASSERT_EQ(plan.models.size(), 3U);
        EXPECT_EQ(plan.models[0].language(), Language::kRussian);
        EXPECT_EQ(plan.skipped, std::vector<Language>{Language::kEnglish});
    }
    {
        const DamagedModels damaged{"ru.ngrams"};
        EXPECT_EQ(UnusableModel(PlanLanguages(kMixed, std::nullopt)),
                  (Unusable{"ru.ngrams", ModelProblem::kNotAModel}));
        EXPECT_EQ(PlanLanguages(kMixed, Language::kEnglish).models.size(), 1U);
    }
    {
        const DamagedModels damaged{"en.ngrams"};
        EXPECT_EQ(UnusableModel(PlanLanguages(u"hello world", Language::kEnglish)),
                  (Unusable{"en.ngrams", ModelProblem::kNotAModel}));
    }
    const LanguagePlan all = PlanLanguages(kMixed, std::nullopt);
    ASSERT_EQ(all.models.size(), 4U);
    EXPECT_EQ(all.models[0].language(), Language::kRussian);
}

// The Latin languages in the order the cryptogram's letters suggest: accented
// letters first, else how likely its letters are one by one; letters only, the
// letters-only models.
TEST(SolvePolicy, LatinLanguagesInTheOrderTheLettersSuggest) {
    const auto en = Language::kEnglish;
    const auto de = Language::kGerman;
    const auto fr = Language::kFrench;
    struct Case {
        std::u16string_view cryptogram;
        Writing writing;
        Language first;
    };
    const Case cases[] = {
        {u"ÜBERALL_GRÜSSEN_WIR_DICH_HERZLICH", Writing::kProse, de},
        {u"LEVÉE_À_L'AUBE,_DÉPART_À_MIDI", Writing::kProse, fr},
        {u"DERALTEMANNSTANDAMFENSTERUNDSAHDENKINDERNZUDIEIMGARTENSPIELTENWAEHRENDDIESONNE"
         u"LANGSAMHINTERDENBERGENVERSANKUNDDERABENDKAM",
         Writing::kLettersOnly, de},
        {u"LEVIEILHOMMEREGARDAITLESENFANTSQUIJOUAIENTDANSLEJARDINPENDANTQUELESOLEILDESCENDAIT"
         u"LENTEMENTDERRIERELESCOLLINESETQUELESOIRVENAIT",
         Writing::kLettersOnly, fr},
        {u"THEOLDMANSTOODATTHEWINDOWANDWATCHEDTHECHILDRENPLAYINGINTHEGARDENWHILETHESUN"
         u"SANKSLOWLYBEHINDTHEHILLSANDTHEEVENINGCAME",
         Writing::kLettersOnly, en},
        {u"THE_OLD_MAN_STOOD_AT_THE_WINDOW_AND_WATCHED_THE_CHILDREN_PLAY", Writing::kProse, en},
    };
    for (const Case& c : cases) {
        const LanguagePlan plan = PlanLanguages(c.cryptogram, std::nullopt);
        ASSERT_EQ(plan.models.size(), 3U);
        EXPECT_EQ(plan.writing, c.writing);
        EXPECT_EQ(plan.models[0].language(), c.first) << LanguageCode(plan.models[0].language());
        std::vector<Language> languages = LanguagesOf(plan);
        std::sort(languages.begin(), languages.end());
        EXPECT_EQ(languages, (std::vector<Language>{en, de, fr}));
        for (const LanguageModel& model : plan.models) {
            EXPECT_EQ(model.writing(), c.writing);
        }
    }
    // Told the language, only that one, in the writing the characters show.
    const LanguagePlan asked = PlanLanguages(u"BONJOURMONAMI", fr);
    EXPECT_EQ(LanguagesOf(asked), std::vector<Language>{fr});
    EXPECT_EQ(asked.models[0].writing(), Writing::kLettersOnly);
}

// Without a letters-only model, the language's prose model reads a letters-only
// cryptogram; without either, the letters-only model is named missing.
TEST(SolvePolicy, LettersOnlyFallsBackOnTheProseModel) {
    {
        const DamagedModels damaged{"de-letters.ngrams"};
        const LanguagePlan plan = PlanLanguages(u"GRUESSEAUSMUENCHEN", Language::kGerman);
        ASSERT_EQ(plan.models.size(), 1U);
        EXPECT_EQ(plan.models[0].language(), Language::kGerman);
        EXPECT_EQ(plan.models[0].writing(), Writing::kProse);
    }
    const DamagedModels damaged{"de-letters.ngrams", "de.ngrams"};
    EXPECT_EQ(UnusableModel(PlanLanguages(u"GRUESSEAUSMUENCHEN", Language::kGerman)),
              (Unusable{"de-letters.ngrams", ModelProblem::kNotAModel}));
}

// When the first language cannot read a text, the next is tried within the
// same time limit: here Russian first, as a text of mostly Cyrillic letters
// plans it, for an English message amid this program's fill.
TEST(SolvePolicy, ASecondLanguageReadsWhatTheFirstCannot) {
    const auto random = MakeRandomSource(8);
    const Stencil stencil = RandomStencil(6, *random);
    const std::u16string prepared =
        PrepareText(u"Leave the key under the third stone by the door.", 6, *random);
    const LanguagePlan plan =
        PlanLanguages(u"Оставь ключ под третьим камнем у двери: leave the key there", std::nullopt);
    ASSERT_EQ(plan.models.size(), 4U);
    ASSERT_EQ(plan.models[0].language(), Language::kRussian);

    double last_seconds = 0;
    bool went_back = false;
    const SolveOutcome outcome =
        SolveInLanguages(EncryptBlocks(stencil, prepared), plan.models, SolveOptions{}, {},
                         [&](const SolveProgress& progress) {
                             went_back = went_back || progress.seconds < last_seconds;
                             last_seconds = progress.seconds;
                         });
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->language, Language::kEnglish);
    EXPECT_EQ(outcome.result->text, prepared);
    EXPECT_EQ(outcome.result->key, KeyText(stencil));
    EXPECT_FALSE(went_back) << "progress counts from the start of the whole solve";
    EXPECT_GE(outcome.result->seconds, last_seconds);
}

// A Latin message is never looked at again in Russian, whose model rates
// letters it hardly knows anyhow; a German one may be in French.
TEST(SolvePolicy, OnlyALanguageOfTheMessagesScriptMayReadItBetter) {
    // Planned for itself, that message amid this program's fill is English first.
    const auto random = MakeRandomSource(8);
    const Stencil stencil = RandomStencil(6, *random);
    const std::u16string prepared =
        PrepareText(u"Leave the key under the third stone by the door.", 6, *random);
    EXPECT_EQ(PlanLanguages(EncryptBlocks(stencil, prepared), std::nullopt).models[0].language(),
              Language::kEnglish);

    const LanguageModel& russian = test_support::Model(Language::kRussian);
    const LanguageModel& french = test_support::Model(Language::kFrench);
    const std::u16string english = u"The_river_was_hidden_by_a_thick_fog";
    EXPECT_FALSE(MayReadBetter(russian, english, -10));
    EXPECT_TRUE(MayReadBetter(french, u"Le_train_arrive_en_gare_a_sept_heures", 0.2));
    EXPECT_FALSE(MayReadBetter(french, u"Le_train_arrive_en_gare_a_sept_heures", 5));
}

// A French message that reads convincingly as English is looked at in French
// too when the French dictionary knows clearly more of its words (English
// lacks «chaud»: 10 of 15 letters known, French all 15); an English one is not.
TEST(SolvePolicy, ALanguageWhoseDictionaryKnowsMoreOfTheWordsGetsALook) {
    const LanguageModel& english = test_support::Model(Language::kEnglish);
    const LanguageModel& french = test_support::Model(Language::kFrench);
    EXPECT_TRUE(KnowsMoreOfItsWords(french, english, u"Le_pain_est_encore_chaud."));
    EXPECT_FALSE(KnowsMoreOfItsWords(english, french, u"Le_pain_est_encore_chaud."));
    EXPECT_FALSE(KnowsMoreOfItsWords(french, english, u"The_river_was_hidden_by_a_thick_fog."));
    const LanguageModel& russian = test_support::Model(Language::kRussian);
    EXPECT_FALSE(KnowsMoreOfItsWords(russian, english, u"Le_pain_est_encore_chaud."));
}

// A German text of technical words: its letters put French first, and French
// may read it well enough to stop; German rates the text found higher, gets a
// look too, and is the language of the result.
TEST(SolvePolicy, TheLanguageThatRatesTheTextHighestGetsALook) {
    const std::u16string plain =
        u"Wie_kompatibel_ist_Debian_mit_anderen_Linux-Distributionen?_In_welchem_Maße_ist_der_"
        u"Quellcode_von_Debian_mit_anderen_Unix-Systemen_kompatibel?_W";
    const auto random = MakeRandomSource(3);
    const Stencil stencil = RandomStencil(6, *random);
    const std::u16string cryptogram = EncryptBlocks(stencil, plain);
    const LanguagePlan plan = PlanLanguages(cryptogram, std::nullopt);
    ASSERT_EQ(plan.models.size(), 3U);
    ASSERT_EQ(plan.models[0].language(), Language::kFrench);

    const SolveOutcome outcome = SolveInLanguages(cryptogram, plan.models, SolveOptions{});
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->language, Language::kGerman);
    EXPECT_EQ(outcome.result->text, plain);
    EXPECT_EQ(outcome.result->key, KeyText(stencil));
}

// How long a search looks before it may call a text unreadable: ten seconds,
// N²/5 for the blocks that take longer (from N = 8), and a request's own
// shortest look in the ten seconds' place.
TEST(FirstLook, IsTenSecondsOrMoreForLargeBlocks) {
    struct Case {
        int size;
        double seconds;
    };
    for (const Case& c : {Case{2, 10}, Case{4, 10}, Case{7, 10}, Case{8, 12.8}, Case{15, 45}}) {
        EXPECT_DOUBLE_EQ(FirstLookSeconds(c.size), c.seconds) << "N = " << c.size;
    }
    EXPECT_DOUBLE_EQ(FirstLookSeconds(4, 1), 3.2);
    EXPECT_DOUBLE_EQ(FirstLookSeconds(2, 0.5), 0.8);
    EXPECT_DOUBLE_EQ(FirstLookSeconds(15, 1), 45);
}

// A request's first look is ten seconds unless it says otherwise, and the
// search is given what it says.
TEST(FirstLook, ARequestSetsTheSearchsFirstLook) {
    SolveRequest request;
    request.cryptogram = std::u16string(64, u'а');  // one block of N = 4
    EXPECT_DOUBLE_EQ(request.first_look_seconds, 10);
    const SolvePreparation product = PrepareSolve(request);
    ASSERT_TRUE(product.ready);
    EXPECT_DOUBLE_EQ(product.ready->options.first_look_seconds, 10);

    request.first_look_seconds = 1.5;
    const SolvePreparation shorter = PrepareSolve(request);
    ASSERT_TRUE(shorter.ready);
    EXPECT_DOUBLE_EQ(shorter.ready->options.first_look_seconds, 1.5);
}

}  // namespace
}  // namespace zilmarin::analysis
