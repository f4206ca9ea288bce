// zilmarin-cli as a user runs it: arguments, exit codes, files and streams.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"
#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

TEST(Program, ThreeBlockMessageThroughFilesAndBack) {
    TempFolder folder;
    // 108 characters: three blocks of a 6 × 6 board.
    const std::string message =
        "Тайное общество собирается ровно в полночь у старой мельницы за рекой. Пароль "
        "прежний, отзыв новый: решётка.";
    const std::string plain = folder.Write("message.txt", message + "\n");
    const ProgramRun encrypted = RunProgram(
        folder, "encrypt --size 3 --seed 7 -o '" + folder.File("saved.txt") + "' '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    EXPECT_TRUE(encrypted.out.empty());
    const std::string saved = TempFolder::Read(folder.File("saved.txt"));
    EXPECT_EQ(saved.find('\n'), 36u) << "the key's line";

    const ProgramRun decrypted =
        RunProgram(folder, "decrypt --spaces --key-file '" + folder.File("saved.txt") + "'");
    ASSERT_EQ(decrypted.exit_code, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, message + "\n");
    EXPECT_TRUE(decrypted.err.empty());

    const ProgramRun piped = RunProgram(
        folder, "decrypt --spaces --key " + saved.substr(0, 36) + " -", saved.substr(37));
    EXPECT_EQ(piped.out, decrypted.out);
}

TEST(Program, RefusalsExitWithTheirCodeAndLeaveNoFile) {
    TempFolder folder;
    folder.Write("kept.txt", "was here");
    const std::string bad_utf8 = folder.Write("bad.txt", "abc\xC3(");
    struct Case {
        std::string arguments;
        std::string input;
        int exit_code;
        std::string message_part;
    };
    const Case cases[] = {
        {"encrypt '" + bad_utf8 + "'", "", 65, "неверный байт на смещении 3"},
        {"encrypt", "", 65, "текст пуст"},
        {"encrypt '" + folder.File("missing.txt") + "'", "", 66, "не удаётся открыть"},
        {"encrypt --key 1100000101010000", "abc", 65, "не поворотная решётка"},
        {"encrypt --size 16", "abc", 64, "--size"},
        {"encrypt --frobnicate", "abc", 64, "frobnicate"},
        {"decrypt", "AMNEIFJBKCODPGHL", 64, "--key"},
        {"decrypt --key 1000000101010000", "AMNEIFJBKCODPGH", 65, "не хватает 1"},
        {"decrypt --key-file '" + folder.File("missing.key") + "'", "", 66, "не удаётся открыть"},
        {"show 10", "", 65, "цифр 2"},
    };
    for (const Case& c : cases) {
        for (const std::string& target : {folder.File("new.txt"), folder.File("kept.txt")}) {
            const ProgramRun run =
                RunProgram(folder, c.arguments + " -o '" + target + "'", c.input);
            EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.err;
            EXPECT_NE(run.err.find(c.message_part), std::string::npos) << c.arguments << "\n"
                                                                       << run.err;
            EXPECT_TRUE(run.out.empty()) << c.arguments;
            EXPECT_FALSE(std::filesystem::exists(folder.File("new.txt"))) << c.arguments;
            EXPECT_EQ(TempFolder::Read(folder.File("kept.txt")), "was here") << c.arguments;
            EXPECT_EQ(folder.EntryCount(), 2u) << "no temporary file left: " << c.arguments;
        }
    }
}

TEST(Program, AnOutputThatCannotBeCreated) {
    TempFolder folder;
    const ProgramRun run =
        RunProgram(folder, "keygen -o '" + folder.File("no/such/folder/keys.txt") + "'");
    EXPECT_EQ(run.exit_code, 73);
    EXPECT_NE(run.err.find("не удаётся создать"), std::string::npos) << run.err;
}

TEST(Program, SolveReadsAKnownCryptogramWithoutItsKey) {
    TempFolder folder;
    const std::string message =
        "Meet me at midnight by the old mill beyond the river. The passwo";  // 64: N = 4
    const std::string plain = folder.Write("message.txt", message);
    const ProgramRun encrypted = RunProgram(folder, "encrypt --size 4 --seed 3 '" + plain + "'");
    ASSERT_EQ(encrypted.exit_code, 0) << encrypted.err;
    const std::string key = encrypted.out.substr(0, 64);
    const std::string cryptogram = encrypted.out.substr(65);

    const ProgramRun solved = RunProgram(folder, "solve --seed 5 --seconds 300 -", cryptogram);
    ASSERT_EQ(solved.exit_code, 0) << solved.err;
    EXPECT_EQ(solved.out,
              key + "\nMeet_me_at_midnight_by_the_old_mill_beyond_the_river._The_passwo\n");
    // The verdict in words, and no progress line when standard error is a file.
    EXPECT_EQ(solved.err.find('\r'), std::string::npos) << solved.err;
    EXPECT_NE(solved.err.find("zilmarin-cli: Уверенность "), std::string::npos) << solved.err;
}

TEST(Program, SpeaksRussianUnlessTheInterfaceLanguageIsEnglish) {
    TempFolder folder;
    struct Case {
        const char* environment;
        const char* help_part;
        const char* refusal;
    };
    const Case cases[] = {
        {"env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C",
         "зашифровать текст; выводит ключ первой строкой и криптограмму второй",
         "длина криптограммы (15) не кратна длине блока (16 = 4N², N = 2): до целого блока не "
         "хватает 1"},
        {"env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8",
         "зашифровать текст; выводит ключ первой строкой и криптограмму второй",
         "до целого блока не хватает 1"},
        {"env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8",
         "encrypt a text; prints the key on the first line and the cryptogram on the second",
         "the cryptogram's length (15) is no multiple of the block length (16 = 4N², N = 2): a "
         "whole block needs 1 more"},
        {"env -u LC_ALL LANGUAGE=en_GB:ru LANG=ru_RU.UTF-8",
         "Usage:", "a whole block needs 1 more"},
    };
    for (const Case& c : cases) {
        const ProgramRun help = RunProgram(folder, "--help", "", c.environment);
        EXPECT_EQ(help.exit_code, 0);
        EXPECT_NE(help.out.find(c.help_part), std::string::npos) << c.environment << "\n"
                                                                 << help.out;
        const ProgramRun refused =
            RunProgram(folder, "decrypt --key 1000000101010000", "AMNEIFJBKCODPGH", c.environment);
        EXPECT_EQ(refused.exit_code, 65);
        EXPECT_NE(refused.err.find(c.refusal), std::string::npos) << c.environment << "\n"
                                                                  << refused.err;
    }
}

// The column (in characters, from 0) where the description of the help line
// that starts with `start` begins.
std::size_t DescriptionColumn(const std::string& help, const std::string& start) {
    const std::size_t line = help.find("\n" + start);
    if (line == std::string::npos) {
        return 0;
    }
    // The name and its type end at the first two spaces.
    const std::size_t name_end = help.find("  ", line + 1 + start.size());
    const std::size_t description = help.find_first_not_of(" ", name_end);
    std::size_t column = 0;
    for (std::size_t at = line + 1; at < description; ++at) {
        column += (static_cast<unsigned char>(help[at]) & 0xC0) != 0x80;
    }
    return column;
}

TEST(Program, HelpHeadingsAreInTheUsersLanguage) {
    TempFolder folder;
    struct Case {
        const char* environment;
        std::vector<std::string> headings;  // in --help, encrypt --help and show --help
        std::vector<std::string> foreign;
    };
    const Case cases[] = {
        {"env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8",
         {"Использование: zilmarin-cli [ПАРАМЕТРЫ] КОМАНДА\n", "\nПараметры:\n  -h,--help ",
          "\nКоманды:\n  encrypt ", "Использование: zilmarin-cli encrypt [ПАРАМЕТРЫ] [ФАЙЛ]\n",
          "\nАргументы:\n  ФАЙЛ ТЕКСТ ", "\n  --key ТЕКСТ Исключает: --key-file\n",
          "\n  --seed ЧИСЛО ", "\n  --size N ", "\n  КЛЮЧ ТЕКСТ обязательно "},
         {"Usage", "Options", "OPTIONS", "Positionals", "Arguments", "Subcommands", "Commands",
          "COMMAND", "TEXT", "INT", "NUMBER", "REQUIRED", "required", "Excludes", "FILE", "KEY",
          " in ["}},
        {"env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8",
         {"Usage: zilmarin-cli [OPTIONS] COMMAND\n", "\nOptions:\n  -h,--help ",
          "\nCommands:\n  encrypt ", "Usage: zilmarin-cli encrypt [OPTIONS] [FILE]\n",
          "\nArguments:\n  FILE TEXT ", "\n  --key TEXT Excludes: --key-file\n",
          "\n  --seed NUMBER ", "\n  --size N ", "\n  KEY TEXT required "},
         {"Использование", "ПАРАМЕТРЫ", "Параметры", "Аргументы", "КОМАНДА", "Команды", "ТЕКСТ",
          "ЧИСЛО", "обязательно", "Исключает", "ФАЙЛ", "КЛЮЧ", " in ["}},
    };
    for (const Case& c : cases) {
        std::string help;
        for (const char* arguments : {"--help", "encrypt --help", "show --help"}) {
            const ProgramRun run = RunProgram(folder, arguments, "", c.environment);
            EXPECT_EQ(run.exit_code, 0) << arguments;
            help += run.out;
        }
        for (const std::string& heading : c.headings) {
            EXPECT_NE(help.find(heading), std::string::npos)
                << c.environment << ": " << heading << "\n"
                << help;
        }
        for (const std::string& word : c.foreign) {
            EXPECT_EQ(help.find(word), std::string::npos) << c.environment << ": " << word << "\n"
                                                          << help;
        }
        // Descriptions line up in characters, not in bytes of UTF-8.
        for (const char* start : {"  -h,--help", "  --seed", "  -o,--output"}) {
            EXPECT_EQ(DescriptionColumn(help, start), 30u) << c.environment << ": " << start;
        }
    }
}

TEST(Program, HelpVersionAndJson) {
    TempFolder folder;
    const ProgramRun help = RunProgram(folder, "--help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* command : {"encrypt", "decrypt", "keygen", "show"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    const ProgramRun version = RunProgram(folder, "--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out.rfind("zilmarin-cli ", 0), 0u) << version.out;
    const ProgramRun json =
        RunProgram(folder, "decrypt --json --key 1000000101010000", "AMNEIFJBKCODPGHL\r\n");
    EXPECT_EQ(
        json.out,
        "{\"size\":2,\"blocks\":1,\"key\":\"1000000101010000\",\"text\":\"ABCDEFGHIJKLMNOP\"}\n");
}

}  // namespace
}  // namespace zilmarin::cli
