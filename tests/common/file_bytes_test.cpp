#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "common/file_bytes.h"

namespace zilmarin {
namespace {

constexpr ReadingRules kGenerous{.bound_bytes = std::size_t{128} << 20};

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zilmarin-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                      std::filesystem::directory_iterator()));
    }
    std::filesystem::path folder_;
};

TEST_F(WholeFile, ReplacesTheFileKeepingItsModeAndLeavesNothingBeside) {
    const std::string path = Path("saved.txt");
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileWhole(path, "new\n"));
    EXPECT_EQ(Read(path), "new\n");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);

    // A new file takes 0666 less the umask.
    const mode_t old_mask = umask(022);
    ASSERT_FALSE(WriteFileWhole(Path("new.txt"), "x"));
    umask(old_mask);
    ASSERT_EQ(stat(Path("new.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST_F(WholeFile, AnUncommittedWriterLeavesTheOldFileAsItWas) {
    const std::string path = Path("saved.txt");
    std::ofstream(path) << "old";
    {
        WholeFileWriter writer(path);
        ASSERT_TRUE(writer.Write("half of the new"));
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(WholeFile, ALinkKeepsPointingAtTheRewrittenFile) {
    const std::string target = Path("target.txt");
    const std::string link = Path("link.txt");
    std::ofstream(target) << "old";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_FALSE(WriteFileWhole(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read(target), "new");
}

// A dangling link is written through, as a shell's redirection writes it: the
// file it names is made, and the link stays a link.
TEST_F(WholeFile, ADanglingLinkIsWrittenThroughToTheFileItNames) {
    const std::string link = Path("link.txt");
    ASSERT_EQ(symlink("made.txt", link.c_str()), 0);
    ASSERT_FALSE(WriteFileWhole(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read(Path("made.txt")), "new");
    EXPECT_EQ(Entries(), 2u);
}

// The umask belongs to the whole process: a file another thread creates while
// one is written gets it too, never the permissions of a cleared mask.
TEST_F(WholeFile, WritingLeavesTheProcesssUmaskAlone) {
    const mode_t old_mask = umask(077);
    std::atomic<bool> writing = true;
    std::vector<mode_t> modes;
    std::thread other([&] {
        for (int i = 0; writing; ++i) {
            const std::string path = Path("other") + std::to_string(i % 50);
            unlink(path.c_str());
            const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            struct stat status {};
            if (descriptor >= 0 && fstat(descriptor, &status) == 0) {
                modes.push_back(status.st_mode & 07777);
            }
            close(descriptor);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        ASSERT_FALSE(WriteFileWhole(Path("saved") + std::to_string(i % 5), "x"));
    }
    writing = false;
    other.join();
    umask(old_mask);
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(std::count(modes.begin(), modes.end(), 0600u), static_cast<long>(modes.size()));
}

// A file that another program shortens while it is read gives either its whole
// content or a problem: never a crash, never a piece passed off as the file.
TEST_F(WholeFile, AFileShortenedWhileItIsReadIsReadWholeOrRefused) {
    const std::string path = Path("big.txt");
    const std::string content(64 << 20, 'a');
    std::ofstream(path, std::ios::binary) << content;
    for (int delay_us : {0, 200, 2000}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        std::thread shortener([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
            ASSERT_EQ(truncate(path.c_str(), 4096), 0);
        });
        const FileReading reading = ReadFileBytes(path, kGenerous);
        shortener.join();
        if (!reading.problem) {
            // Every byte looked at, as a reader does.
            const std::string_view bytes = reading.bytes.View();
            EXPECT_TRUE(bytes == content || bytes == std::string_view(content).substr(0, 4096))
                << delay_us << ": " << bytes.size();
        } else {
            EXPECT_EQ(reading.problem->stage, FileProblem::Stage::kReading) << delay_us;
        }
    }
}

TEST_F(WholeFile, ProblemsSayWhatWentWrong) {
    const std::optional<FileProblem> no_folder = WriteFileWhole(Path("none/saved.txt"), "x");
    ASSERT_TRUE(no_folder);
    EXPECT_EQ(no_folder->kind, FileProblem::Kind::kNoSuchFile);
    EXPECT_EQ(no_folder->stage, FileProblem::Stage::kOpening);

    const FileReading folder = ReadFileBytes(folder_.string(), kGenerous);
    ASSERT_TRUE(folder.problem);
    EXPECT_EQ(folder.problem->kind, FileProblem::Kind::kFolder);
    const FileReading missing = ReadFileBytes(Path("missing.txt"), kGenerous);
    ASSERT_TRUE(missing.problem);
    EXPECT_EQ(missing.problem->kind, FileProblem::Kind::kNoSuchFile);

    // A device is written in place, never replaced.
    ASSERT_FALSE(WriteFileWhole("/dev/null", "discarded"));
    struct stat status {};
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(WholeFile, ReadsBackWhatItWrote) {
    const std::string path = Path("bytes.bin");
    const std::string bytes("a\0b\xFF\n", 5);
    ASSERT_FALSE(WriteFileWhole(path, bytes));
    const FileReading reading = ReadFileBytes(path, kGenerous);
    ASSERT_FALSE(reading.problem);
    EXPECT_EQ(reading.bytes.View(), bytes);
}

// Every reader has a bound: a larger file is refused before it is read, a
// device that never ends once the bound is passed.
TEST_F(WholeFile, AnInputLargerThanItsBoundIsRefused) {
    const std::string path = Path("text.txt");
    std::ofstream(path, std::ios::binary) << std::string(1000, 'a');
    const FileReading exact = ReadFileBytes(path, {.bound_bytes = 1000});
    ASSERT_FALSE(exact.problem);
    EXPECT_EQ(exact.bytes.View().size(), 1000u);

    const FileReading over = ReadFileBytes(path, {.bound_bytes = 999});
    ASSERT_TRUE(over.problem);
    EXPECT_EQ(over.problem->kind, FileProblem::Kind::kTooLarge);
    EXPECT_EQ(over.problem->bound_bytes, 999u);
    EXPECT_TRUE(over.bytes.View().empty());

    const FileReading zeros = ReadFileBytes("/dev/zero", {.bound_bytes = 3 << 20});
    ASSERT_TRUE(zeros.problem);
    EXPECT_EQ(zeros.problem->kind, FileProblem::Kind::kTooLarge);
    EXPECT_EQ(Megabytes(zeros.problem->bound_bytes), 3u);
}

// A pipe with no writer never holds the reader: it reads as empty, or, for a
// face that takes only files, is refused with a device.
TEST_F(WholeFile, APipeOrADeviceIsReadWithoutWaitingOrRefused) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const FileReading read = ReadFileBytes(pipe, kGenerous);
    ASSERT_FALSE(read.problem);
    EXPECT_TRUE(read.bytes.View().empty());

    ReadingRules files_only = kGenerous;
    files_only.regular_files_only = true;
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        const FileReading refused = ReadFileBytes(path, files_only);
        ASSERT_TRUE(refused.problem) << path;
        EXPECT_EQ(refused.problem->kind, FileProblem::Kind::kNotRegular) << path;
        EXPECT_EQ(refused.problem->stage, FileProblem::Stage::kOpening) << path;
    }
}

// A file its owner made read-only is refused as a shell's redirection refuses
// it, by its mode (so for the superuser too); it stays as it was.
TEST_F(WholeFile, AReadOnlyFileIsNotReplaced) {
    const std::string path = Path("kept.txt");
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const std::optional<FileProblem> problem = WriteFileWhole(path, "new");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, FileProblem::Kind::kReadOnly);
    EXPECT_EQ(problem->error_number, EACCES);
    EXPECT_EQ(problem->stage, FileProblem::Stage::kOpening);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

// A loop of links, or a chain longer than the system follows (40), names no
// file: it is refused and every link stays a link.
TEST_F(WholeFile, ALoopOrAChainOfTooManyLinksIsRefused) {
    ASSERT_EQ(symlink("b", Path("a").c_str()), 0);
    ASSERT_EQ(symlink("a", Path("b").c_str()), 0);
    for (int i = 0; i < 41; ++i) {
        const std::string next = "chain" + std::to_string(i + 1);
        ASSERT_EQ(symlink(next.c_str(), Path(("chain" + std::to_string(i)).c_str()).c_str()), 0);
    }
    for (const char* name : {"a", "chain0"}) {
        const std::optional<FileProblem> problem = WriteFileWhole(Path(name), "new");
        ASSERT_TRUE(problem) << name;
        EXPECT_EQ(problem->error_number, ELOOP) << name;
        EXPECT_EQ(problem->stage, FileProblem::Stage::kOpening) << name;
    }
    EXPECT_EQ(Entries(), 2u + 41u);
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        EXPECT_TRUE(entry.is_symlink()) << entry.path();
    }
    // Forty links are followed, as the system follows them.
    ASSERT_FALSE(WriteFileWhole(Path("chain1"), "end"));
    EXPECT_EQ(Read(Path("chain41")), "end");
}

TEST_F(WholeFile, APipeWithNoReaderIsRefusedAtOnce) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::optional<FileProblem> problem = WriteFileWhole(pipe, "lost");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->error_number, ENXIO);
}

// A signal that ends the process while a file is written takes the half-written
// new file with it; the old file stays as it was.
TEST_F(WholeFile, ASignalMidWayLeavesNoTemporaryFile) {
    const std::string path = Path("saved.txt");
    std::ofstream(path) << "old";
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WholeFileWriter writer(path);
            writer.Write(std::string(1 << 20, 'n'));
            raise(signal_number);
            _exit(0);  // not reached: the signal ends the child
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal_number;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_EQ(Entries(), 1u) << signal_number;
        EXPECT_EQ(Read(path), "old");
    }
}

}  // namespace
}  // namespace zilmarin
