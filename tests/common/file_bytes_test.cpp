#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>
#include <fstream>
#include <sstream>

#include "common/file_bytes.h"

namespace zilmarin {
namespace {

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
        const FileReading reading = ReadFileBytes(path);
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

    const FileReading folder = ReadFileBytes(folder_.string());
    ASSERT_TRUE(folder.problem);
    EXPECT_EQ(folder.problem->kind, FileProblem::Kind::kFolder);
    const FileReading missing = ReadFileBytes(Path("missing.txt"));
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
    const FileReading reading = ReadFileBytes(path);
    ASSERT_FALSE(reading.problem);
    EXPECT_EQ(reading.bytes.View(), bytes);
}

}  // namespace
}  // namespace zilmarin
