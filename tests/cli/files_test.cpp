// zilmarin-cli with files that are odd, huge or not files at all: every input
// has a bound, nothing waits on a pipe, nothing replaces what it must not, and a
// signal leaves nothing behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/temp_folder.h"

extern char** environ;

namespace zilmarin::cli {
namespace {

using testing::TempFolder;

struct ShellRun {
    int exit_code = -1;
    std::string err;
};

// The program through the shell, in English, its input redirected as the
// command says; `timeout` turns a hang into a failure (exit 124).
ShellRun RunShell(const TempFolder& folder, const std::string& command) {
    const std::string line = "LANGUAGE=en LANG=en_US.UTF-8 timeout 20 '" +
                             std::string(ZILMARIN_CLI_PATH) + "' " + command + " >/dev/null 2>'" +
                             folder.File("stderr") + "'";
    const int status = std::system(line.c_str());
    ShellRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = TempFolder::Read(folder.File("stderr"));
    std::filesystem::remove(folder.File("stderr"));
    return run;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

TEST(Files, EveryInputHasABoundAndIsRefusedInWordsBeyondIt) {
    TempFolder folder;
    // One byte over the bound of a cryptogram to break (1 MB), as a sparse file.
    const std::string large = folder.File("large.txt");
    ASSERT_EQ(truncate(folder.Write("large.txt", "").c_str(), (1 << 20) + 1), 0);
    struct Case {
        std::string command;
        std::string words;
    };
    const Case cases[] = {
        {"encrypt /dev/zero", "\"/dev/zero\" is larger than 256 MB"},
        {"encrypt < /dev/zero", "standard input is larger than 256 MB"},
        {"decrypt --key-file /dev/zero", "larger than 256 MB"},
        {"check RXKK-6T0V < /dev/zero", "standard input is larger than 1 MB"},
        {"check --set /dev/zero RXKK-6T0V answer", "larger than 2 MB"},
        {"worksheet --sentences /dev/zero", "larger than 1 MB"},
        {"solve --seconds 30 " + Quoted(large), "larger than 1 MB"},
    };
    for (const Case& c : cases) {
        const ShellRun run = RunShell(folder, c.command);
        EXPECT_EQ(run.exit_code, 65) << c.command << "\n" << run.err;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << c.command << "\n" << run.err;
    }
}

// A named pipe that no one writes reads as an empty input at once, as a file
// that is not there yet would hold nothing.
TEST(Files, APipeWithNoWriterNeverHoldsTheProgram) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ShellRun encrypt = RunShell(folder, "encrypt " + Quoted(pipe));
    EXPECT_EQ(encrypt.exit_code, 65) << encrypt.err;
    EXPECT_NE(encrypt.err.find("empty"), std::string::npos) << encrypt.err;
    // As an output, a pipe no one reads is refused rather than waited on.
    const ShellRun output = RunShell(folder, "keygen -o " + Quoted(pipe));
    EXPECT_EQ(output.exit_code, 73) << output.err;
}

// Exit codes as the manual gives them: an input that cannot be opened is 66,
// whatever keeps it from being opened.
TEST(Files, AnInputThatCannotBeOpenedIsNoInput) {
    TempFolder folder;
    ASSERT_EQ(symlink("b", folder.File("a").c_str()), 0);
    ASSERT_EQ(symlink("a", folder.File("b").c_str()), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"encrypt " + Quoted(folder.File("missing")), "No such file or directory"},
        {"encrypt /tmp", "Is a directory"},
        {"encrypt " + Quoted(folder.File("a")), "Too many levels of symbolic links"},
        {"decrypt --key-file " + Quoted(folder.File("a")), "Too many levels of symbolic links"},
    };
    for (const auto& [command, words] : cases) {
        const ShellRun run = RunShell(folder, command);
        EXPECT_EQ(run.exit_code, 66) << command << "\n" << run.err;
        EXPECT_NE(run.err.find(words), std::string::npos) << command << "\n" << run.err;
    }
}

// What a shell's redirection would refuse, -o refuses too (73), and leaves
// every file as it was.
TEST(Files, AnOutputThatMustNotBeReplacedIsRefused) {
    TempFolder folder;
    const std::string kept = folder.Write("kept.txt", "the teacher's key");
    ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
    ASSERT_EQ(symlink("b", folder.File("a").c_str()), 0);
    ASSERT_EQ(symlink("a", folder.File("b").c_str()), 0);
    for (int i = 0; i < 41; ++i) {
        ASSERT_EQ(symlink(("c" + std::to_string(i + 1)).c_str(),
                          folder.File("c" + std::to_string(i)).c_str()),
                  0);
    }
    const std::pair<std::string, std::string> cases[] = {
        {kept, "Permission denied"},
        {folder.File("a"), "Too many levels of symbolic links"},
        {folder.File("c0"), "Too many levels of symbolic links"},
    };
    for (const auto& [target, words] : cases) {
        const ShellRun run = RunShell(folder, "keygen --seed 1 -o " + Quoted(target));
        EXPECT_EQ(run.exit_code, 73) << target << "\n" << run.err;
        EXPECT_NE(run.err.find(words), std::string::npos) << target << "\n" << run.err;
    }
    EXPECT_EQ(TempFolder::Read(kept), "the teacher's key");
    EXPECT_EQ(folder.EntryCount(), 1u + 2u + 41u);
    for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
        EXPECT_TRUE(entry.path() == kept || entry.is_symlink()) << entry.path();
    }
}

TEST(Files, HelpAndVersionThatCannotBeWrittenFail) {
    TempFolder folder;
    for (const char* arguments : {"--help", "--version", "solve --help"}) {
        const std::string line =
            "'" + std::string(ZILMARIN_CLI_PATH) + "' " + arguments + " >/dev/full 2>/dev/null";
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << arguments;
        EXPECT_EQ(WEXITSTATUS(status), 74) << arguments;
    }
}

// Whether the folder holds a hidden file beside `name`: the temporary file of
// a write in progress.
bool HasTemporaryBeside(const TempFolder& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
        if (entry.path().filename().string().starts_with("." + name + ".")) {
            return true;
        }
    }
    return false;
}

// SIGINT, SIGTERM or SIGHUP while -o writes its temporary file: the program
// ends by the signal, the old file stays, nothing is left beside it.
TEST(Files, ASignalDuringAnOutputLeavesNothingBehind) {
    TempFolder folder;
    const std::string text = folder.Write("text.txt", std::string(12 << 20, 'a'));
    const std::string target = folder.Write("out.txt", "old");
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        bool caught = false;
        // The write takes a fraction of a second; tried again should the
        // program have finished before its temporary file was seen.
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            std::vector<std::string> words = {ZILMARIN_CLI_PATH, "encrypt", "-o", target, text};
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            pid_t child = 0;
            ASSERT_EQ(
                posix_spawn(&child, ZILMARIN_CLI_PATH, nullptr, nullptr, argv.data(), environ), 0);
            int status = 0;
            while (waitpid(child, &status, WNOHANG) == 0) {
                if (HasTemporaryBeside(folder, "out.txt")) {
                    kill(child, signal_number);
                    caught = true;
                    waitpid(child, &status, 0);
                    break;
                }
                std::this_thread::yield();
            }
            if (caught) {
                ASSERT_TRUE(WIFSIGNALED(status)) << signal_number;
                EXPECT_EQ(WTERMSIG(status), signal_number);
                EXPECT_FALSE(HasTemporaryBeside(folder, "out.txt")) << signal_number;
                EXPECT_EQ(TempFolder::Read(target), "old") << signal_number;
            } else {
                folder.Write("out.txt", "old");
            }
        }
        EXPECT_TRUE(caught) << signal_number << ": the temporary file was never seen";
    }
}

}  // namespace
}  // namespace zilmarin::cli
