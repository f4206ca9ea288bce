#include <gtest/gtest.h>

#include "grille/key_format.h"
#include "grille/marks.h"

namespace zilmarin {
namespace {

TEST(KeyFormat, ReadsAnyLayoutOfTheDigits) {
    const std::u16string line = u"1000000101010000";
    const std::u16string layouts[] = {
        line,
        u"1000\n0001\n0101\n0000\n",
        u"  1 0 0 0\r\n0 0 0 1\r\n\t0101 0000  ",
    };
    for (const std::u16string& text : layouts) {
        const KeyReading reading = ParseKey(text);
        ASSERT_TRUE(reading.stencil.has_value());
        EXPECT_EQ(reading.stencil->Size(), 2);
        EXPECT_EQ(KeyText(*reading.stencil), line);
    }
    EXPECT_EQ(KeyGrid(*ParseKey(line).stencil), u"1000\n0001\n0101\n0000\n");
}

TEST(KeyFormat, RefusalsSayWhatAndWhere) {
    struct Case {
        std::u16string text;
        KeyProblem::Kind kind;
        char32_t character;
        std::size_t position;
        std::size_t digits;
    };
    const Case cases[] = {
        {u"100000010101000", KeyProblem::Kind::kWrongLength, 0, 0, 15},
        {u"", KeyProblem::Kind::kWrongLength, 0, 0, 0},
        {u"1000", KeyProblem::Kind::kWrongLength, 0, 0, 4},
        {std::u16string(3600, u'0'), KeyProblem::Kind::kWrongLength, 0, 0, 3600},
        {u"10002000", KeyProblem::Kind::kBadCharacter, U'2', 5, 0},
        {u"10 \U0001F510", KeyProblem::Kind::kBadCharacter, U'\U0001F510', 4, 0},
        {u"ключ", KeyProblem::Kind::kBadCharacter, U'к', 1, 0},
    };
    for (const Case& c : cases) {
        const KeyReading reading = ParseKey(c.text);
        EXPECT_FALSE(reading.stencil.has_value());
        EXPECT_EQ(reading.problem.kind, c.kind);
        EXPECT_EQ(reading.problem.character, c.character);
        EXPECT_EQ(reading.problem.position, c.position);
        EXPECT_EQ(reading.problem.digits, c.digits);
    }
}

TEST(KeyFormat, EverySizeFromTwoToFifteenReads) {
    for (int size = 2; size <= 15; ++size) {
        const KeyReading reading = ParseKey(std::u16string(4 * size * size, u'0'));
        ASSERT_TRUE(reading.stencil.has_value());
        EXPECT_EQ(reading.stencil->Size(), size);
    }
}

TEST(KeyFormat, CellDigits) {
    EXPECT_EQ(KeyDigitOfCell(kOpaqueMark), u'0');
    EXPECT_EQ(KeyDigitOfCell(u""), u'1');
    EXPECT_EQ(KeyDigitOfCell(u"\u2588\u2588"), u'1');
}

}  // namespace
}  // namespace zilmarin
