// zilmarin-cli solve, run as a user runs it: a cryptogram in, its key and text out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <vector>

#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::TempFolder;

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

CliRun RunCli(const TempFolder& folder, const std::string& arguments) {
    // In Russian, the program's language in every locale but an English one.
    const std::string command = std::string("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C '") +
                                ZILMARIN_CLI_PATH + "' " + arguments + " </dev/null >'" +
                                folder.File("out") + "' 2>'" + folder.File("err") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(folder.File("out")),
            TempFolder::Read(folder.File("err"))};
}

// 100 characters: one block of a 10 × 10 board.
const std::string kMessage =
    "Встретимся завтра в десять утра у старого моста через реку. Принеси карту и фонарь, "
    "дорога неблизкая";

TEST(Solve, FindsTheKeyOfAnEncryptedMessage) {
    TempFolder folder;
    const std::string plain = folder.Write("message.txt", kMessage);
    const CliRun encrypted =
        RunCli(folder, "encrypt --seed 11 -o '" + folder.File("c.txt") + "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string saved = TempFolder::Read(folder.File("c.txt"));
    const std::string key = saved.substr(0, saved.find('\n'));
    ASSERT_EQ(key.size(), 100u);
    folder.Write("cryptogram.txt", saved.substr(key.size() + 1));

    const CliRun solved = RunCli(folder, "solve --seed 3 '" + folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    std::string expected_text = kMessage;
    for (std::size_t at = expected_text.find(' '); at != std::string::npos;
         at = expected_text.find(' ', at)) {
        expected_text.replace(at, 1, "_");
    }
    EXPECT_EQ(solved.out, key + "\n" + expected_text + "\n");
    EXPECT_EQ(solved.err, "") << "no progress line when standard error is a file";

    const CliRun json =
        RunCli(folder, "solve --json --lang ru --seed 3 '" + folder.File("cryptogram.txt") + "'");
    ASSERT_EQ(json.exit_code, 0) << json.err;
    for (const std::string& part :
         std::vector<std::string>{"\"size\":5", "\"blocks\":1", "\"language\":\"ru\"",
                                  "\"key\":\"" + key + "\"", "\"text\":\"" + expected_text + "\"",
                                  "\"score\":", "\"confidence\":", "\"seconds\":"}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << " in " << json.out;
    }
}

TEST(Solve, RefusesWhatItCannotSolve) {
    TempFolder folder;
    folder.Write("short.txt", "абвгдежзийклмнопр");
    struct Case {
        std::string arguments;
        int exit_code;
        std::string message_part;
    };
    const Case cases[] = {
        {"solve '" + folder.File("short.txt") + "'", 65, "не кратна длине блока"},
        {"solve '" + folder.File("missing.txt") + "'", 66, "не удаётся открыть"},
        {"solve --lang de '" + folder.File("short.txt") + "'", 64, "--lang"},
        {"solve --seconds -1 '" + folder.File("short.txt") + "'", 64, "--seconds"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(folder, c.arguments);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message_part), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

}  // namespace
}  // namespace zilmarin::cli
