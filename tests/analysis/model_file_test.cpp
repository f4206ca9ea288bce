// A model's file as the loader meets it: cut short while the model is in use,
// a name that is no file, damage the checksum sees, tables that are no
// language's, and the folder a user names for the models.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "analysis/language/model_builder.h"
#include "analysis/language/model_checks.h"
#include "analysis/language/model_files.h"
#include "tests/analysis/support.h"

namespace zilmarin::analysis {
namespace {

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zilmarin-model-file-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An English model of a few sentences: 30 classes, long contexts seen twice.
const LanguageModel& SmallModel() {
    static const LanguageModel model =
        BuildModel(Language::kEnglish, {u"the cat sat on the mat", u"the cat sat on the hat",
                                        u"a rat sat on the mat", u"that is that, the cat sat"});
    return model;
}

std::int64_t SumOfTables(const LanguageModel& model) {
    return std::accumulate(model.table().begin(), model.table().end(), std::int64_t{0}) +
           std::accumulate(model.shorter().begin(), model.shorter().end(), std::int64_t{0});
}

// A mapped model died of SIGBUS once its file was shortened under it: the
// model read keeps its tables whatever then becomes of the file.
TEST(ModelFile, AModelInUseKeepsItsTablesWhenItsFileIsCutOrRewritten) {
    const Folder folder;
    const std::filesystem::path path = folder / "en.ngrams";
    WriteBytes(path, SmallModel().FileBytes());
    LanguageModel model;
    ModelError error;
    ASSERT_TRUE(LanguageModel::Read(path, &model, &error)) << error.Text();
    const std::vector<SymbolClass> text = ClassesOf(Language::kEnglish, u"the rat sat on the cat");

    std::filesystem::resize_file(path, 0);
    EXPECT_EQ(SumOfTables(model), SumOfTables(SmallModel()));
    EXPECT_EQ(model.LongTextUnits(text), SmallModel().LongTextUnits(text));
    WriteBytes(path, std::string(std::filesystem::file_size(path) + 4096, 'x'));
    EXPECT_EQ(model.ScoreUnits(text), SmallModel().ScoreUnits(text));
}

// A pipe is refused at once (it used to wait for a writer for ever), and so
// is every other name that is no regular file, or that is too large for one.
TEST(ModelFile, ANameThatIsNoModelFileIsRefusedAtOnceForWhatItIs) {
    const Folder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_symlink(folder / "missing", folder / "dangling");
    std::filesystem::create_symlink(folder / "loop_b", folder / "loop_a");
    std::filesystem::create_symlink(folder / "loop_a", folder / "loop_b");
    // 65 MB of nothing, sparse: one past what any model can be.
    WriteBytes(folder / "huge", "");
    std::filesystem::resize_file(folder / "huge", 65 << 20);
    const struct {
        std::filesystem::path path;
        ModelProblem problem;
    } cases[] = {
        {folder / "pipe", ModelProblem::kNotAFile},
        {folder / "folder", ModelProblem::kNotAFile},
        {"/dev/zero", ModelProblem::kNotAFile},
        {folder / "dangling", ModelProblem::kDanglingLink},
        {folder / "loop_a", ModelProblem::kLinkLoop},
        {folder / "huge", ModelProblem::kTooLarge},
        {folder / "absent", ModelProblem::kCannotOpen},
    };
    for (const auto& c : cases) {
        LanguageModel model;
        ModelError error;
        EXPECT_FALSE(LanguageModel::Read(c.path, &model, &error)) << c.path;
        EXPECT_EQ(error.problem, c.problem) << c.path << ": " << error.Text();
        EXPECT_EQ(error.file, c.path.string());
    }
}

// The small model's file, laid out by hand: a header of 72 bytes; the
// quadgrams, 30⁴ units of 2 bytes (1 620 000 bytes, to 1 620 072); the
// shorter orders, 30 + 900 + 27 000 units (55 860 bytes, aligned to 55 864,
// to 1 675 936); then order 5's two counts and its keys, from 1 675 952;
// the checksum, the last 8 bytes.
constexpr std::size_t kQuadgrams = 72;
constexpr std::size_t kQuadgramBytes = 1620000;
constexpr std::size_t kUnigrams = 1620072;
constexpr std::size_t kFirstLongCount = 1675936;
constexpr std::size_t kFirstLongKeys = 1675952;

// Of damaged files, the checksum refuses every change it was not made anew
// for (an all-zero quadgram table read every text as sure, once); made anew,
// tables that are no probabilities are refused for that.
TEST(ModelFile, DamageIsRefusedByTheChecksumAndTablesOfNoLanguageByTheirSums) {
    const std::string good = SmallModel().FileBytes();
    ASSERT_EQ(good.size() % 8, 0U);
    std::uint64_t long_keys = 0;
    std::memcpy(&long_keys, good.data() + kFirstLongCount, sizeof long_keys);
    ASSERT_GE(long_keys, 2U);

    std::string zero_quadgrams = good;
    std::fill_n(zero_quadgrams.begin() + kQuadgrams, kQuadgramBytes, '\0');
    std::string one_byte = good;
    one_byte[800001] = static_cast<char>(one_byte[800001] ^ 0x01);
    std::string checksum_byte = good;
    checksum_byte.back() = static_cast<char>(checksum_byte.back() ^ 0x80);
    std::string positive_unigram = good;
    positive_unigram[kUnigrams] = 16;  // +0.016 nat: a probability above one
    positive_unigram[kUnigrams + 1] = 0;
    std::string keys_swapped = good;
    std::swap_ranges(keys_swapped.begin() + kFirstLongKeys,
                     keys_swapped.begin() + kFirstLongKeys + 8,
                     keys_swapped.begin() + kFirstLongKeys + 8);
    std::string zero_resealed = zero_quadgrams;
    SealModelBytes(zero_resealed);
    SealModelBytes(positive_unigram);
    SealModelBytes(keys_swapped);

    const struct {
        const char* what;
        const std::string& bytes;
        ModelProblem problem;
    } cases[] = {
        {"quadgrams all zero", zero_quadgrams, ModelProblem::kChecksum},
        {"one bit of a quadgram", one_byte, ModelProblem::kChecksum},
        {"a bit of the checksum", checksum_byte, ModelProblem::kChecksum},
        {"quadgrams all zero, resealed", zero_resealed, ModelProblem::kNotALanguage},
        {"a unigram above one, resealed", positive_unigram, ModelProblem::kNotALanguage},
        {"long keys out of order, resealed", keys_swapped, ModelProblem::kNotALanguage},
    };
    const Folder folder;
    const std::filesystem::path path = folder / "en.ngrams";
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        LanguageModel model;
        ModelError error;
        EXPECT_FALSE(LanguageModel::Read(path, &model, &error)) << c.what;
        EXPECT_EQ(error.problem, c.problem) << c.what << ": " << error.Text();
    }
    WriteBytes(path, good);
    LanguageModel model;
    ModelError error;
    EXPECT_TRUE(LanguageModel::Read(path, &model, &error)) << error.Text();
}

// A calibration that claims more than the tables give would call any reading
// sure: shuffled letters at −100 nats a character instead of about −6, the
// language at −0.2 instead of about −1.7 (the calibration's four doubles lie
// at byte 40, the language's mean first, the shuffled mean third).
TEST(ModelFile, ACalibrationItsTablesDoNotGiveIsRefused) {
    const std::string good = test_support::Model(Language::kEnglish).FileBytes();
    const Folder folder;
    const std::filesystem::path path = folder / "en.ngrams";
    for (const auto& [offset, value] : {std::pair{56, -100.0}, std::pair{40, -0.2}}) {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        SealModelBytes(bytes);
        WriteBytes(path, bytes);
        LanguageModel model;
        ModelError error;
        EXPECT_FALSE(LanguageModel::Read(path, &model, &error)) << offset;
        EXPECT_EQ(error.problem, ModelProblem::kNotALanguage) << error.Text();
    }
    WriteBytes(path, good);
    LanguageModel model;
    ModelError error;
    EXPECT_TRUE(LanguageModel::Read(path, &model, &error)) << error.Text();
}

class ModelFolder : public ::testing::Test {
protected:
    void SetUp() override { setenv("ZILMARIN_MODEL_DIR", folder_.path().c_str(), 1); }
    void TearDown() override { unsetenv("ZILMARIN_MODEL_DIR"); }
    const Folder folder_;
};

// The folder a user names is the only one searched: a model missing there, a
// link to nothing or a loop is refused with the file and the reason, never
// read from the folders searched without it.
TEST_F(ModelFolder, IsTheOnlyOneSearchedAndWhatIsMissingThereIsRefused) {
    WriteBytes(folder_ / "en.ngrams", SmallModel().FileBytes());
    std::filesystem::create_symlink(folder_ / "gone.ngrams", folder_ / "de.ngrams");
    std::filesystem::create_symlink(folder_ / "fr.ngrams", folder_ / "fr.ngrams");
    const struct {
        Language language;
        ModelProblem problem;
        const char* name;
    } cases[] = {
        {Language::kRussian, ModelProblem::kNotInFolder, "ru.ngrams"},
        {Language::kGerman, ModelProblem::kDanglingLink, "de.ngrams"},
        {Language::kFrench, ModelProblem::kLinkLoop, "fr.ngrams"},
    };
    for (const auto& c : cases) {
        ModelError error;
        EXPECT_FALSE(LoadModel(c.language, &error)) << c.name;
        EXPECT_EQ(error.problem, c.problem) << error.Text();
        EXPECT_EQ(error.file, (folder_ / c.name).string());
    }
    ModelError error;
    EXPECT_TRUE(LoadModel(Language::kEnglish, &error)) << error.Text();

    setenv("ZILMARIN_MODEL_DIR", (folder_ / "no such folder").c_str(), 1);
    EXPECT_FALSE(LoadModel(Language::kEnglish, &error));
    EXPECT_EQ(error.problem, ModelProblem::kFolderMissing) << error.Text();
    EXPECT_EQ(error.file, (folder_ / "no such folder" / "en.ngrams").string());
}

}  // namespace
}  // namespace zilmarin::analysis
