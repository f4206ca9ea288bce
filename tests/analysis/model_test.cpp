/*
 * Checks the language models of four languages from three sides: as they are loaded ready made, as
 * they are built from a few sentences, and as they pass through a file. The loaded ones must score
 * real text well above its shuffles and wrong decryptions, in prose and in letters only. The built
 * ones go through BuildModel, FileBytes and LanguageModel::Read, and damaged copies of the same
 * bytes must be refused for the right problem. The last tests cut raw manuals and fortune files
 * into the documents a model is built from. The file tests clean up after themselves, since
 * temporary folders and ZILMARIN_MODEL_DIR outlive a single test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "analysis/language/model_builder.h"
#include "analysis/language/model_checks.h"
#include "analysis/language/model_files.h"
#include "analysis/search/random.h"
#include "analysis/shared/turns.h"
#include "grille/blocks.h"
#include "grille/letters.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

using test_support::Model;
using test_support::RandomTurns;

// Words are joined by "_", the sign for a word space in these texts. This one has 131 characters,
// fewer than the 144 of a block of N = 6, so the stencil test has to repeat its beginning.
const std::u16string kRussianText =
    u"Когда_мы_вернулись_домой,_на_столе_лежало_письмо_от_старого_друга,_который_"
    u"давно_уехал_в_другой_город_и_обещал_написать_нам_весной.";
const std::u16string kEnglishText =
    u"When_we_came_back_home,_a_letter_from_an_old_friend_was_lying_on_the_table;_"
    u"he_had_moved_to_another_town_long_ago_and_promised_to_write.";

// This text and the French one use letters outside the English alphabet, such as "ü" and "é", so
// those classes are scored too.
const std::u16string kGermanText =
    u"Als_wir_nach_Hause_kamen,_lag_auf_dem_Tisch_ein_Brief_von_einem_alten_Freund,_der_vor_"
    u"langer_Zeit_in_eine_andere_Stadt_gezogen_war_und_uns_im_Frühling_zu_schreiben_versprach.";
const std::u16string kFrenchText =
    u"Quand_nous_sommes_rentrés_à_la_maison,_une_lettre_d'un_vieil_ami_nous_attendait_sur_la_"
    u"table;_il_était_parti_depuis_longtemps_dans_une_autre_ville_et_avait_promis_d'écrire.";

// The strings are copied in when the program starts. Globals of one file are initialised in the
// order they are written, so this table must stay below the four texts.
const std::pair<Language, std::u16string> kTexts[] = {
    {Language::kRussian, kRussianText},
    {Language::kEnglish, kEnglishText},
    {Language::kGerman, kGermanText},
    {Language::kFrench, kFrenchText},
};

// Swaps each place from the last down with one at or before it. For "abc", place 2 is swapped with
// one of 0 to 2, then place 1 with one of 0 to 1. The text must not be empty, because size() - 1
// is unsigned.
std::u16string Shuffled(std::u16string text, std::uint64_t seed) {
    SearchRandom random(seed);
    for (std::size_t i = text.size() - 1; i > 0; --i) {
        std::swap(text[i], text[random.Below(static_cast<std::uint32_t>(i + 1))]);
    }
    // The letters and their counts are unchanged and only their order differs, so a lower score
    // can come only from the contexts, not from how common each letter is.
    return text;
}

// Runs over eight models, each language in both writings, and checks that the model handed out is
// the one asked for.
TEST(LanguageModel, EveryModelLoadsWithATableOfEveryQuadgram) {
    for (const auto& [language, text] : kTexts) {
        for (const Writing writing : {Writing::kProse, Writing::kLettersOnly}) {
            const LanguageModel& model = Model(language, writing);
            EXPECT_EQ(model.language(), language);
            EXPECT_EQ(model.writing(), writing);
            const auto classes = static_cast<std::size_t>(ClassCount(language));
            // One entry for each run of four classes: the 30 classes of English give 30⁴ = 810
            // 000. The count is made a size_t first so that the product is computed in that type.
            EXPECT_EQ(model.table().size(), classes * classes * classes * classes);
            // The French manuals are the smallest corpus.
            EXPECT_GT(model.corpus_characters(), 500'000U);
            // A text's score is judged between these two means, so a calibration with them level
            // or reversed could not tell language from noise.
            EXPECT_GT(model.calibration().language_mean, model.calibration().shuffled_mean);
            // A letters-only corpus has no word space, only one after each
            // document: about one in a hundred symbols or fewer, against one
            // in six or seven of prose.
            const std::int16_t space = model.shorter()[kSpaceClass];
            // The shorter orders begin with the single classes, so this entry is the space's own
            // log probability, in thousandths of a nat. One in a hundred is about −4 600 and one
            // in six about −1 800. The bounds −3 500 (3 %) and −2 500 (8 %) lie between them.
            if (writing == Writing::kLettersOnly) {
                EXPECT_LT(space, -3'500) << LanguageCode(language);
            } else {
                EXPECT_GT(space, -2'500) << LanguageCode(language);
            }
        }
    }
}

// A margin of 1.0 is one nat for each character, so over a block of 144 the right reading leads by
// at least 144 nats.
TEST(LanguageModel, RealTextScoresAboveItsShufflesAndWrongDecryptions) {
    for (const auto& [language, prose] : kTexts) {
        for (const Writing writing : {Writing::kProse, Writing::kLettersOnly}) {
            // Each model gets text in its own writing; word spaces would be rare events to a
            // letters-only model.
            const std::u16string text = writing == Writing::kProse ? prose : LettersOnly(prose);
            const LanguageModel& model = Model(language, writing);
            const double real = model.ScorePerCharacter(text);
            EXPECT_GT(real, -3.0) << LanguageCode(language);
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                EXPECT_LT(model.ScorePerCharacter(Shuffled(text, seed)), real - 1.0)
                    << LanguageCode(language) << " " << seed;
            }
            // The text written through one stencil of N = 6, read through others.
            // (A text shorter than the block goes on from its start again.)
            std::u16string block = text;
            // The whole text is added each time and the surplus cut off below: 131 Russian
            // characters become 262, then 144, the last 13 being "Когда_мы_верн" again. A stencil
            // of N = 6 covers (2 × 6)² = 144 cells.
            while (block.size() < 144) {
                block += text;
            }
            block.resize(144);
            const std::u16string cryptogram =
                EncryptBlocks(StencilOfTurns(6, RandomTurns(6, 99)), block);
            // Wrong readings are compared with the block, not with the text, because the block may
            // have a seam or a cut end that changes its score.
            const double own = model.ScorePerCharacter(block);
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                // The seeds 1 to 20 leave out 99, the one the block was encrypted with.
                const std::u16string wrong =
                    DecryptBlocks(StencilOfTurns(6, RandomTurns(6, seed)), cryptogram);
                EXPECT_LT(model.ScorePerCharacter(wrong), own - 1.0)
                    << LanguageCode(language) << " " << seed;
            }
        }
    }
}

// A class writes of what it knows, computers too. Each text beside the same
// with one letter lost or changed, as a stencil a few cells off reads it.
TEST(LanguageModel, RussianKnowsTheWordsOfComputing) {
    // The first and third pairs lose a letter ("дистрибутвах", "катлоге"); the second changes one
    // ("дистригутив").
    const std::pair<std::u16string_view, std::u16string_view> kRightAndWrong[] = {
        {u"Есть ли разница между версиями пакетов в различных дистрибутивах?",
         u"Есть ли разница между версиями пакетов в различных дистрибутвах?"},
        {u"Вы предлагаете установить стабильный дистрибутив.",
         u"Вы предлагаете установить стабильный дистригутив."},
        {u"Программа выводит список файлов в каталоге.",
         u"Программа выводит список файлов в катлоге."},
    };
    const LanguageModel& model = Model(Language::kRussian, Writing::kProse);
    for (std::size_t i = 0; i < std::size(kRightAndWrong); ++i) {
        const auto& [right, wrong] = kRightAndWrong[i];
        // The margin of 2 000 units is two nats, so a bare win by rounding does not pass.
        EXPECT_GT(model.LongTextUnits(ClassesOf(Language::kRussian, right)),
                  model.LongTextUnits(ClassesOf(Language::kRussian, wrong)) + 2'000)
            << "text " << i;
    }
}

TEST(ModelBuilder, EveryContextIsAProbabilityDistributionWithNoZero) {
    const std::vector<std::u16string> documents = {u"мама мыла раму", u"рама была мыта",
                                                   u"мыла мама раму мылом", u"мама, мы дома!",
                                                   u"дома мама и рама"};
    const LanguageModel model = BuildModel(Language::kRussian, documents);
    const auto classes = static_cast<SymbolClass>(model.class_count());
    const std::vector<SymbolClass> seen = ClassesOf(Language::kRussian, u"мама");
    // None of these four letters occurs in the documents, so this context has no counts of its own
    // and must still give a full distribution.
    const std::vector<SymbolClass> unseen = ClassesOf(Language::kRussian, u"щъэю");
    for (const auto& context : {seen, unseen, ClassesOf(Language::kRussian, u"_мы_")}) {
        double total = 0;
        // Only the first three classes of each sample are the context; the fourth place runs
        // through every class.
        for (SymbolClass d = 0; d < classes; ++d) {
            const int units = model.Units(context[0], context[1], context[2], d);
            // A probability of zero would have no finite logarithm. Units must stay above the low
            // end of a 16-bit entry, and none may exceed 0, which is a probability of one.
            EXPECT_GT(units, -32000);
            EXPECT_LE(units, 0);
            total += std::exp(static_cast<double>(units) / LanguageModel::kUnitsPerNat);
        }
        // Entries are whole thousandths of a nat, so rounding shifts each probability by about 0.1
        // % at most, well inside this tolerance.
        EXPECT_NEAR(total, 1.0, 0.01);
    }
    // After "мам" the "а" that was seen must be at least e, about 2.7, times as likely as "щ",
    // which never was.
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
    // A folder that already exists is accepted, and the write below replaces a model file left in
    // it.
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "en.ngrams";
    std::ofstream(path, std::ios::binary) << model.FileBytes();

    LanguageModel read;
    ModelError read_error;
    ASSERT_TRUE(LanguageModel::Read(path, &read, &read_error)) << read_error.Text();
    EXPECT_EQ(read.language(), Language::kEnglish);
    // Given both ends of both ranges, std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(read.table().begin(), read.table().end(), model.table().begin(),
                           model.table().end()));
    // Exact equality is meant: the file holds the doubles themselves, so nothing is rounded on the
    // way.
    EXPECT_EQ(read.calibration().language_mean, model.calibration().language_mean);
    EXPECT_EQ(read.corpus_characters(), model.corpus_characters());

    // A calibration number that is no number is damage too: it would make every
    // confidence NaN. It lies at byte 40 on, four doubles; the file's checksum is
    // made anew, so that the calibration's own check is what refuses it.
    const std::string good = model.FileBytes();
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // The offsets are 40, 48, 56 and 64, the last double ending at 72, where the header ends.
        // With three bad values that makes twelve files.
        for (std::size_t which = 0; which < 4; ++which) {
            std::string damaged = good;
            std::memcpy(damaged.data() + 40 + 8 * which, &bad, sizeof bad);
            SealModelBytes(damaged);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
            EXPECT_FALSE(LanguageModel::Read(path, &read, &read_error)) << which;
            EXPECT_EQ(read_error.problem, ModelProblem::kDamaged) << read_error.Text();
            // A wrong size is reported as kDamaged as well, so only the detail shows that the
            // calibration was what failed.
            EXPECT_NE(read_error.detail.find("calibration"), std::string::npos)
                << read_error.Text();
        }
    }
    // The whole file is put back first, so that the missing byte is the only damage in the next
    // step.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;

    const auto size = std::filesystem::file_size(path);
    // One byte short also cuts into the checksum, yet the expected problem is the size: that is
    // judged before the checksum.
    std::filesystem::resize_file(path, size - 1);
    EXPECT_FALSE(LanguageModel::Read(path, &read, &read_error));
    EXPECT_EQ(read_error.problem, ModelProblem::kDamaged) << read_error.Text();
    EXPECT_NE(read_error.detail.find("wrong size"), std::string::npos) << read_error.Text();
    // The format's version is the word after the magic, at byte 8.
    std::string other_version = good;
    // The checksum is deliberately not made anew. The answer must still be kOtherVersion, so that
    // a file of another format is not reported as a broken one.
    other_version[8] = static_cast<char>(other_version[8] + 1);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << other_version;
    EXPECT_FALSE(LanguageModel::Read(path, &read, &read_error));
    EXPECT_EQ(read_error.problem, ModelProblem::kOtherVersion) << read_error.Text();
    // These 18 characters are shorter than the header, and the answer must be that this is no
    // model, not that a model is damaged.
    std::ofstream(path, std::ios::trunc) << "not a model at all";
    EXPECT_FALSE(LanguageModel::Read(path, &read, &read_error));
    EXPECT_EQ(read_error.problem, ModelProblem::kNotAModel) << read_error.Text();
    EXPECT_EQ(read_error.file, path.string());
    EXPECT_FALSE(LanguageModel::Read(folder / "missing.ngrams", &read, &read_error));
    EXPECT_EQ(read_error.problem, ModelProblem::kCannotOpen) << read_error.Text();
    std::filesystem::remove_all(folder);
}

TEST(ModelBuilder, ALettersOnlyModelCountsTheLettersAlone) {
    const std::vector<std::u16string> documents = {u"Grüße, Mädchen!", u"ab cd"};
    // "Grüße,_Mädchen!_" and "ab_cd_"; "GrüßeMädchen._" and "abcd._", the
    // mark and space after each document telling how the next begins.
    EXPECT_EQ(BuildModel(Language::kGerman, documents).corpus_characters(), 22U);
    const LanguageModel letters = BuildModel(Language::kGerman, documents, Writing::kLettersOnly);
    // "GrüßeMädchen._" has 14 characters and "abcd._" 6, against 16 and 6 in prose.
    EXPECT_EQ(letters.corpus_characters(), 20U);
    EXPECT_EQ(letters.writing(), Writing::kLettersOnly);
    // "ß" follows "ü" in the counts as a letter of its own.
    const std::vector<SymbolClass> seen = ClassesOf(Language::kGerman, u"rüße");
    const std::vector<SymbolClass> other = ClassesOf(Language::kGerman, u"rüse");
    // Both ask for "e", after "rüß", which was seen, and after "rüs", which was not. If "ß" were
    // counted as "s", the two values would be equal.
    EXPECT_GT(letters.Units(seen[0], seen[1], seen[2], seen[3]),
              letters.Units(other[0], other[1], other[2], other[3]) + 1000);
}

TEST(ModelBuilder, ManualsGiveTheirProseParagraphs) {
    const std::vector<std::u16string> paragraphs =
        ProseParagraphs(Language::kFrench,
                        u"    Debian est un système libre.\n    Il est fait par des bénévoles.\n"
                        u"\n  \t\n"
                        u"    This paragraph was left in English.\n"
                        u"\n"
                        u"    $ sudo apt-get install --yes paquet-été\n"
                        u"\r\n"
                        u"9.4.13. Planifier des tâches régulières\n"
                        u"\n"
                        u"    Voilà la fin.");
    // Two of five paragraphs are kept. The English one, the command and the numbered heading go,
    // though the last two contain accented letters. Lines holding only blanks, a tab or a carriage
    // return separate paragraphs like empty ones.
    ASSERT_EQ(paragraphs.size(), 2U);
    EXPECT_EQ(paragraphs[0],
              u"    Debian est un système libre.\n    Il est fait par des bénévoles.\n");
    // The input ends without a line break; the paragraph is given one, so that each ends alike.
    EXPECT_EQ(paragraphs[1], u"    Voilà la fin.\n");
}

// A manual page as it is rendered to text: one line to a paragraph, the page's
// heading and footing, and options with their descriptions.
TEST(ModelBuilder, RussianManualPagesGiveTheirProseParagraphs) {
    const std::vector<std::u16string> paragraphs = ProseParagraphs(
        Language::kRussian,
        u"LS(1)                          Команды пользователя                          LS(1)\n"
        u"\n"
        u"ОПИСАНИЕ\n"
        u"       Программа ls выводит список файлов в каталоге.\n"
        u"\n"
        u"       -a, --all\n"
        u"              не скрывать файлы, начинающиеся с .\n"
        u"\n"
        u"       Lists the files of a directory.\n"
        u"\n"
        u"GNU coreutils 9.1                 Сентябрь 2022                          LS(1)\n");
    // The page's heading and footing, the option and the English sentence are dropped, the option
    // even though its description is Russian.
    ASSERT_EQ(paragraphs.size(), 1U);
    // "ОПИСАНИЕ" stays because no empty line parts it from the sentence below; paragraphs are kept
    // or dropped whole.
    EXPECT_EQ(paragraphs[0], u"ОПИСАНИЕ\n       Программа ls выводит список файлов в каталоге.\n");
}

TEST(ModelFile, KeepsTheLanguageAndTheWritingAndLoadsOnlyItsOwn) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zilmarin_model_kind_test_" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    for (const Language language : {Language::kGerman, Language::kFrench}) {
        // Both models are built from the same two texts, so what tells them apart on reading is
        // the language stored in the file.
        const LanguageModel model =
            BuildModel(language, {u"Ça va très bien", u"Schöne Grüße"}, Writing::kLettersOnly);
        const std::filesystem::path path = folder / ModelFileName(language, Writing::kLettersOnly);
        std::ofstream(path, std::ios::binary) << model.FileBytes();
        LanguageModel read;
        ModelError read_error;
        ASSERT_TRUE(LanguageModel::Read(path, &read, &read_error)) << read_error.Text();
        EXPECT_EQ(read.language(), language);
        EXPECT_EQ(read.writing(), Writing::kLettersOnly);
        EXPECT_EQ(read.class_count(), ClassCount(language));
    }
    EXPECT_EQ(ModelFileName(Language::kGerman, Writing::kLettersOnly), "de-letters.ngrams");
    EXPECT_EQ(ModelFileName(Language::kFrench), "fr.ngrams");

    // A file under another model's name is refused, not read as that model.
    std::filesystem::rename(folder / "fr-letters.ngrams", folder / "fr.ngrams");
    setenv("ZILMARIN_MODEL_DIR", folder.c_str(), 1);
    ModelError load_error;
    // The file is French, but letters only, while the name asked for is that of prose. A
    // difference in writing alone is reported as kOtherLanguage too.
    EXPECT_FALSE(LoadModel(Language::kFrench, &load_error));
    EXPECT_EQ(load_error.problem, ModelProblem::kOtherLanguage) << load_error.Text();
    // The German file still has its right name, and its loading shows that the folder is searched
    // and that the refusal above was about the one file.
    EXPECT_TRUE(LoadModel(Language::kGerman, Writing::kLettersOnly, &load_error))
        << load_error.Text();
    // The variable holds for the whole process. Left set, it would point later loads at a folder
    // that is about to be removed.
    unsetenv("ZILMARIN_MODEL_DIR");
    std::filesystem::remove_all(folder);
}

// Nothing between two "%" lines makes no document, a carriage return before the line break is
// dropped, and the last document gets the line break it lacks.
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
