#include <gtest/gtest.h>

#include "common/key_file.h"
#include "grille/key_format.h"

namespace zilmarin {
namespace {

// Key 1000000101010000 in each layout a person or another tool may write it.
TEST(KeyFileText, ReadsEveryLayoutOfKeyThenCryptogram) {
    struct Case {
        const char* what;
        std::u16string text;
        std::optional<std::u16string> cryptogram;
    };
    const Case cases[] = {
        {"two lines", u"1000000101010000\nAMNEIFJBKCODPGHL\n", u"AMNEIFJBKCODPGHL"},
        {"grid straight into the cryptogram", u"1000\n0001\n0101\n0000\nAMNEIFJBKCODPGHL",
         u"AMNEIFJBKCODPGHL"},
        {"spaced grid, CR LF, blank line",
         u"1 0 0 0\r\n0 0 0 1\r\n0 1 0 1\r\n0 0 0 0\r\n\r\nAMNE\r\n", u"AMNE"},
        {"blank lines first", u"\n \n1000000101010000\nX", u"X"},
        {"a cryptogram ending in CR", u"1000000101010000\nAB\r\r\n", u"AB\r"},
        {"a cryptogram of one line break", u"1000000101010000\n\n\n", u"\n"},
        {"key alone", u"1000000101010000", std::nullopt},
    };
    for (const Case& c : cases) {
        const KeyFileReading reading = ReadKeyFileText(c.text);
        ASSERT_TRUE(reading.stencil.has_value()) << c.what;
        EXPECT_EQ(KeyText(*reading.stencil), u"1000000101010000") << c.what;
        EXPECT_EQ(reading.cryptogram, c.cryptogram) << c.what;
    }
}

TEST(KeyFileText, TellsWhyThereIsNoKey) {
    EXPECT_TRUE(ReadKeyFileText(u"\n \r\n").no_key);
    const KeyFileReading text = ReadKeyFileText(u"Hello, world\nsecond line");
    EXPECT_FALSE(text.stencil);
    EXPECT_EQ(text.problem.kind, KeyProblem::Kind::kBadCharacter);
    EXPECT_EQ(text.problem.position, 1u);
    // Three rows of a four-row grid: 12 digits, no key.
    const KeyFileReading short_grid = ReadKeyFileText(u"1000\n0001\n0101\n\nAMNE");
    EXPECT_FALSE(short_grid.stencil);
    EXPECT_EQ(short_grid.problem.kind, KeyProblem::Kind::kWrongLength);
    EXPECT_EQ(short_grid.problem.digits, 12u);
}

// The same key in the other forms, and keys of sides the window does not take.
TEST(KeyFileText, ReadsEveryKeyForm) {
    struct Case {
        const char* what;
        std::u16string text;
        const char* key;  // digits of the key read
        bool window;      // whether the window takes it
        std::optional<std::u16string> cryptogram;
    };
    const Case cases[] = {
        {"drawing, blank line", u"#...\n...#\n.#.#\n....\n\nAMNE\n", "1000000101010000", true,
         u"AMNE"},
        {"drawing straight into the cryptogram", u"X O O O\nO O O X\nO X O X\nO O O O\nAM",
         "1000000101010000", true, u"AM"},
        {"positions", u"1,1 2,4 3,2 3,4\nAMNEIFJBKCODPGHL\n", "1000000101010000", true,
         u"AMNEIFJBKCODPGHL"},
        {"numbers", u"\n1 8 10 12\r\nAMNE\r\n", "1000000101010000", true, u"AMNE"},
        {"digits of side 5", u"0010110000000101001000000\nGSATB", "0010110000000101001000000",
         false, u"GSATB"},
        {"a grid of side 5", u"00101\n10000\n00010\n10010\n00000\n\nGSATB",
         "0010110000000101001000000", false, u"GSATB"},
        {"numbers of side 5", u"3 5 6 14 16 19\nGSATB", "0010110000000101001000000", false,
         u"GSATB"},
        // Its first row alone would read as quarters of another stencil.
        {"turns as a grid", u"1442\n3231\n3141\n4223\nAMNEIFJBKCODPGHL\n", "1000000101010000", true,
         u"AMNEIFJBKCODPGHL"},
        {"quarters", u"1234\nAMNEIFJBKCODPGHL", "1000000101010000", true, u"AMNEIFJBKCODPGHL"},
    };
    for (const Case& c : cases) {
        const KeyFileReading reading = ReadKeyFileText(c.text);
        ASSERT_TRUE(reading.grille.has_value()) << c.what;
        EXPECT_EQ(KeyFormText(*reading.grille, KeyLayout::kDigits),
                  std::u16string(c.key, c.key + std::char_traits<char>::length(c.key)))
            << c.what;
        EXPECT_EQ(reading.stencil.has_value(), c.window) << c.what;
        EXPECT_EQ(reading.cryptogram, c.cryptogram) << c.what;
    }
    // A first line of one number is text, not a key (side 4 has four holes).
    EXPECT_FALSE(ReadKeyFileText(u"12\nbottles").grille);
    // A list takes the side asked for.
    const KeyFileReading asked = ReadKeyFileText(u"1 8 10 12\nX", 5);
    ASSERT_TRUE(asked.grille);
    EXPECT_EQ(asked.grille->side, 5);
    const KeyFileReading broken = ReadKeyFileText(u"1,1 1,1\n\nAMNE");
    EXPECT_EQ(broken.form_problem.form, KeyForm::kPositions);
    EXPECT_EQ(broken.form_problem.fault, KeyFormProblem::Fault::kRepeated);
}

TEST(KeyFileText, WrittenFileReadsBackEveryCryptogram) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"AMNEIFJBKCODPGHL", u"1000000101010000\nAMNEIFJBKCODPGHL\n"},
        {u"AB\r", u"1000000101010000\nAB\r\r\n"},
        {u"AB\r\n", u"1000000101010000\nAB\r\n\n"},
        {u"AB\n", u"1000000101010000\nAB\n\n"},
        {u"\xD83D"
         u"a\xDE00",
         u"1000000101010000\n\xD83D"
         u"a\xDE00\n"},
    };
    for (const auto& [cryptogram, file] : cases) {
        EXPECT_EQ(KeyFileText(u"1000000101010000", cryptogram), file);
        EXPECT_EQ(ReadKeyFileText(file).cryptogram, cryptogram);
    }
}

// A file saved under another rule says it on a first line; the window's own
// rule writes the file as before, with no such line.
TEST(KeyFileText, AFileSaysTheRuleItWasSavedUnder) {
    const std::u16string odd_key = u"0010110000000101001000000";
    const GrilleRule odd{TurnDirection::kCounterClockwise, true, true, CentreCell::kLastCharacter};
    const std::u16string file = KeyFileText(odd_key, u"GSATB", odd);
    EXPECT_EQ(file, u"rule: ccw backwards centre-letter\n0010110000000101001000000\nGSATB\n");
    const KeyFileReading reading = ReadKeyFileText(file);
    ASSERT_TRUE(reading.grille.has_value());
    EXPECT_EQ(reading.grille->side, 5);
    EXPECT_EQ(reading.rule, odd);
    EXPECT_EQ(reading.cryptogram, u"GSATB");
    EXPECT_EQ(reading.turn, TurnDirection::kCounterClockwise);

    const GrilleRule even_backwards{TurnDirection::kClockwise, true, false, CentreCell::kEmpty};
    EXPECT_EQ(KeyFileText(u"1000000101010000", u"AB", even_backwards),
              u"rule: cw backwards\n1000000101010000\nAB\n");
    EXPECT_EQ(ReadKeyFileText(u"\nrule: cw backwards\n\n1000000101010000\nAB\n").rule,
              even_backwards);
    EXPECT_EQ(KeyFileText(u"1000000101010000", u"AB", GrilleRule{}), u"1000000101010000\nAB\n");
    EXPECT_FALSE(ReadKeyFileText(u"1000000101010000\nAB\n").rule.has_value());
    // A word the rule does not know: the line is no rule, and no key either.
    const KeyFileReading unknown = ReadKeyFileText(u"rule: sideways\n1000000101010000\nAB\n");
    EXPECT_FALSE(unknown.rule.has_value());
    EXPECT_FALSE(unknown.grille.has_value());
    EXPECT_TRUE(ReadKeyFileText(u"rule: ccw\n\n").no_key);
}

}  // namespace
}  // namespace zilmarin
