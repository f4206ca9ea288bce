// zilmarin-cli solve and the models it reads, as a user meets them: a model
// file cut short while a solve runs, a pipe or a damaged model in the models
// folder, and readings that must not be called right: no letters at all, a
// block of gibberish amid a message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analysis/language/model_checks.h"
#include "analysis/language/model_files.h"
#include "tests/cli/program_run.h"

extern char** environ;

namespace zilmarin::cli {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

const std::string kSure = "вероятно, прочитан верно";

std::filesystem::path BuiltModel(const std::string& name) {
    for (const std::filesystem::path& folder : analysis::ModelSearchFolders()) {
        if (std::filesystem::exists(folder / name)) {
            return folder / name;
        }
    }
    ADD_FAILURE() << "no " << name << " built";
    return {};
}

std::string Environment(const TempFolder& models) {
    // A hang is a failure here, not a test that never ends.
    return "timeout 60 env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C ZILMARIN_MODEL_DIR='" +
           models.File("") + "'";
}

// How many bytes a process has read, as the kernel counts them.
std::uint64_t BytesRead(pid_t process) {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value) {
        if (field == "rchar:") {
            return value;
        }
    }
    return 0;
}

// The model was mapped, and a solve died of SIGBUS (exit 135) once it was
// shortened in place; now the solve goes on to its verdict with the model it
// read. The file is cut once the program has read it (or, where it maps it,
// after three seconds).
TEST(SolveTrust, AModelCutShortWhileASolveRunsDoesNotEndIt) {
    TempFolder folder;
    const std::string model = folder.File("ru.ngrams");
    std::filesystem::copy_file(BuiltModel("ru.ngrams"), model);
    const auto model_size = std::filesystem::file_size(model);
    // Letters and word spaces that no stencil reads: the search goes on.
    const std::string cryptogram = folder.Write(
        "c.txt",
        "жщаъ пыюр вёэц йфгч шкул мхзб дтьо исне яъщж щаъп ыюрв ёэцй фгчш кулм хзбд тьои ъэёф ящюш "
        "цчжъ ыьэюж");
    const std::string cli = ZILMARIN_CLI_PATH;
    std::vector<std::string> words = {cli,       "solve", "--seconds", "6", "--keep-searching",
                                      cryptogram};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 1, folder.File("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&streams, 2, folder.File("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    setenv("ZILMARIN_MODEL_DIR", folder.File("").c_str(), 1);
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, cli.c_str(), &streams, nullptr, arguments.data(), environ), 0);
    unsetenv("ZILMARIN_MODEL_DIR");
    posix_spawn_file_actions_destroy(&streams);

    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (BytesRead(process) < model_size && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::filesystem::resize_file(model, 0);
    int status = 0;
    ASSERT_EQ(waitpid(process, &status, 0), process);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << TempFolder::Read(folder.File("err"));
    EXPECT_EQ(TempFolder::Read(folder.File("out")).size() > 0, true);
}

// A pipe where a model should be held the solve for ever, waiting for a
// writer; a damaged model, or one whose tables are no probabilities, was read
// as a model. Each is refused in words that say which model and why.
TEST(SolveTrust, AModelThatIsAPipeOrDamagedIsRefusedInWords) {
    TempFolder models;
    TempFolder work;
    const std::string cryptogram = work.Write("c.txt", "привет, как дела");
    const std::string model = models.File("ru.ngrams");
    ASSERT_EQ(mkfifo(model.c_str(), 0600), 0);
    const ProgramRun pipe = RunProgram(work, "solve '" + cryptogram + "'", "", Environment(models));
    EXPECT_EQ(pipe.exit_code, 72) << pipe.err;
    EXPECT_NE(pipe.err.find("Ошибка! «" + model +
                            "» — не обычный файл (папка, канал или устройство), а языковая модель "
                            "читается только из файла."),
              std::string::npos)
        << pipe.err;

    // The Russian quadgrams, 36⁴ units of 2 bytes after the header of 72 bytes,
    // all zero: every text would read as sure.
    std::string bytes = TempFolder::Read(BuiltModel("ru.ngrams"));
    std::fill_n(bytes.begin() + 72, 36 * 36 * 36 * 36 * 2, '\0');
    std::filesystem::remove(model);
    models.Write("ru.ngrams", bytes);
    const ProgramRun zeros =
        RunProgram(work, "solve '" + cryptogram + "'", "", Environment(models));
    EXPECT_EQ(zeros.exit_code, 72) << zeros.err;
    EXPECT_NE(zeros.err.find("Ошибка! Языковая модель «" + model +
                             "» повреждена: её байты не сходятся с контрольной суммой, с которой "
                             "она записана."),
              std::string::npos)
        << zeros.err;

    // The same zeros with the checksum written anew for them.
    analysis::SealModelBytes(bytes);
    models.Write("ru.ngrams", bytes);
    const ProgramRun sealed =
        RunProgram(work, "solve '" + cryptogram + "'", "", Environment(models));
    EXPECT_EQ(sealed.exit_code, 72) << sealed.err;
    EXPECT_NE(
        sealed.err.find("Ошибка! Таблицы языковой модели «" + model +
                        "» не описывают язык: её вероятности не складываются в единицу или не "
                        "дают её калибровки."),
        std::string::npos)
        << sealed.err;
    EXPECT_EQ(pipe.out + zeros.out + sealed.out, "");
}

// ZILMARIN_MODEL_DIR without the model a cryptogram needs used to read it by
// the model beside the program, unsaid: now the folder and the model are named.
TEST(SolveTrust, AModelMissingFromTheNamedFolderIsNamedNotTakenFromElsewhere) {
    TempFolder models;
    TempFolder work;
    std::filesystem::create_symlink(BuiltModel("en.ngrams"), models.File("en.ngrams"));
    const std::string cryptogram = work.Write("c.txt", "привет, как дела");
    const ProgramRun run = RunProgram(work, "solve '" + cryptogram + "'", "", Environment(models));
    EXPECT_EQ(run.exit_code, 72) << run.err;
    const std::string folder = models.File("");
    EXPECT_NE(run.err.find("Ошибка! В папке моделей «" + folder.substr(0, folder.size() - 1) +
                           "» (ZILMARIN_MODEL_DIR) нет языковой модели «ru.ngrams»."),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
}

// A file of NUL bytes was read at «Уверенность 1,00»: a text with no letters
// (NUL bytes, or digits, signs and spaces) says nothing of its stencil.
TEST(SolveTrust, ATextWithNoLettersIsNeverCalledRight) {
    TempFolder work;
    std::string signs;
    while (signs.size() < 144) {
        signs += "1.2,3!4?5-6:7;8 9(0)";
    }
    signs.resize(144);
    for (const std::string& text : {std::string(144, '\0'), signs}) {
        const std::string file = work.Write("letterless.txt", text);
        const ProgramRun run = RunProgram(work, "solve --seconds 20 '" + file + "'");
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err.find(kSure), std::string::npos) << run.err;
        // After its first look, it reads as no language; where a loaded machine
        // spends the 20 seconds on the first look, it is at least called unsure.
        EXPECT_TRUE(run.err.find("Текст не читается ни на одном языке") != std::string::npos ||
                    run.err.find("Уверенность низкая (0,00)") != std::string::npos)
            << run.err;
    }
}

// Four blocks of a 10 × 10 grille, the second written over with its own
// letters out of order: the key is found by the other three, and the text was
// called probably right (0.63) though a quarter of it is gibberish.
TEST(SolveTrust, AReadingWithAGarbledPartIsNeverCalledRight) {
    const std::string key =
        "0010001000001011001100001100000000000000000110000100000000011110011100001000000100110000"
        "000100000001";
    // Our own sentences, 400 characters.
    const std::string message =
        "The old ferry crossed the river twice a day, once at dawn and once before dark. Farmers "
        "brought their carts, children ran along the deck and the captain, a quiet man with a "
        "grey beard, rang a small bell when it was time to leave. In winters the ice came early "
        "and the ferry waited in the harbour until spring, when the whole village gathered on "
        "the bank to watch her first crossing of the year again.";
    TempFolder work;
    const std::string plain = work.Write("m.txt", message);
    const ProgramRun encrypted =
        RunProgram(work, "encrypt --seed 4 --key " + key + " '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string cryptogram =
        encrypted.out.substr(key.size() + 1, encrypted.out.size() - key.size() - 2);
    ASSERT_EQ(cryptogram.size(), 400U);
    std::string garbled = cryptogram;
    for (std::size_t i = 0; i < 100; ++i) {
        garbled[100 + i] = cryptogram[100 + (i * 37) % 100];
    }
    const std::string whole = work.Write("whole.txt", cryptogram);
    const std::string partly = work.Write("garbled.txt", garbled);
    const ProgramRun read = RunProgram(work, "solve --seed 2 --seconds 8 '" + whole + "'");
    const ProgramRun misread = RunProgram(work, "solve --seed 2 --seconds 8 '" + partly + "'");
    EXPECT_EQ(read.out.substr(0, key.size()), key);
    EXPECT_NE(read.err.find(kSure), std::string::npos) << read.err;
    EXPECT_EQ(misread.out.substr(0, key.size()), key);
    EXPECT_EQ(misread.err.find(kSure), std::string::npos) << misread.err;
    EXPECT_NE(misread.err.find("Уверенность низкая"), std::string::npos) << misread.err;
}

}  // namespace
}  // namespace zilmarin::cli
