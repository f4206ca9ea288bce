#include <gtest/gtest.h>

#include <sysexits.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/key_input.h"
#include "grille/key_format.h"

namespace zilmarin::cli {
namespace {

class KeyFile : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) {
        const auto path =
            std::filesystem::temp_directory_path() /
            ("zilmarin-key-" + std::to_string(::getpid()) + "-" + std::to_string(count_++));
        std::ofstream(path, std::ios::binary) << bytes;
        paths_.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (const auto& path : paths_) {
            std::filesystem::remove(path);
        }
    }

private:
    std::vector<std::filesystem::path> paths_;
    int count_ = 0;
};

TEST_F(KeyFile, KeyAndCryptogramInTheirLayouts) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::u16string> cryptogram;
    };
    const Case cases[] = {
        {"the window's two lines", "1000000101010000\nAMNEIFJBKCODPGHL\n", u"AMNEIFJBKCODPGHL"},
        {"CR LF lines", "1000000101010000\r\nAMNE\r\nIFJBKCODPGHL\r\n", u"AMNE\r\nIFJBKCODPGHL"},
        {"key alone", "1000000101010000\n", std::nullopt},
        {"grid alone", "1000\n0001\n0101\n0000\n", std::nullopt},
        {"grid, blank line, cryptogram", "\n1000\n0001\n0101\n0000\n\nAMNEIFJBKCODPGHL",
         u"AMNEIFJBKCODPGHL"},
        {"a cryptogram of digits", "1000000101010000\n0101010101010101\n", u"0101010101010101"},
    };
    for (const Case& c : cases) {
        const KeyInput input = ReadKeyFile(Write(c.bytes));
        ASSERT_TRUE(input.stencil.has_value()) << c.what;
        EXPECT_EQ(KeyText(*input.stencil), u"1000000101010000") << c.what;
        EXPECT_EQ(input.cryptogram, c.cryptogram) << c.what;
    }
}

TEST_F(KeyFile, RefusalsNameTheProblem) {
    struct Case {
        std::string bytes;
        int exit_code;
        std::string message_part;
    };
    const Case cases[] = {
        {"\n  \n", EX_DATAERR, "в файле нет ключа"},
        {"100000010101000x\n", EX_DATAERR, "знак «x» на месте 16"},
        {"1000\n0001\n0101\n", EX_DATAERR, "цифр 12"},
        {"10\xFF", EX_DATAERR, "неверный байт на смещении 2"},
    };
    for (const Case& c : cases) {
        const KeyInput input = ReadKeyFile(Write(c.bytes));
        ASSERT_TRUE(input.failure.has_value()) << c.message_part;
        EXPECT_EQ(input.failure->exit_code, c.exit_code);
        EXPECT_NE(input.failure->message.find(c.message_part), std::string::npos)
            << input.failure->message;
    }
    const KeyInput missing = ReadKeyFile("/nonexistent/key");
    ASSERT_TRUE(missing.failure.has_value());
    EXPECT_EQ(missing.failure->exit_code, EX_NOINPUT);
}

TEST(KeyArgument, NamesABadCharacterWholeEvenOutsideTheBmp) {
    const KeyInput input = ReadKeyArgument("10\xF0\x9F\x94\x90");
    ASSERT_TRUE(input.failure.has_value());
    EXPECT_NE(input.failure->message.find("знак «\xF0\x9F\x94\x90» на месте 3"), std::string::npos)
        << input.failure->message;
}

}  // namespace
}  // namespace zilmarin::cli
