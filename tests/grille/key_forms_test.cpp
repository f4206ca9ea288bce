#include <gtest/gtest.h>

#include <string>

#include "grille/key_format.h"
#include "grille/key_forms.h"

namespace zilmarin {
namespace {

using Fault = KeyFormProblem::Fault;

std::u16string Ascii(const char* text) {
    return {text, text + std::char_traits<char>::length(text)};
}

std::vector<std::uint8_t> Holes(const char* digits) {
    std::vector<std::uint8_t> holes;
    for (const char* at = digits; *at != '\0'; ++at) {
        holes.push_back(*at == '1' ? 1 : 0);
    }
    return holes;
}

// The README's key, holes at row,column (1,1) (2,4) (3,2) (3,4), cells 1 8 10
// 12; and a side 5 key, holes (1,3) (1,5) (2,1) (3,4) (4,1) (4,4), cells 3 5 6
// 14 16 19.
constexpr const char* kFour = "1000000101010000";
constexpr const char* kFive = "0010110000000101001000000";

TEST(KeyForms, EveryFormReadsTheSameStencil) {
    struct Case {
        std::u16string text;
        int side;  // asked for; 0: from the key
        KeyForm form;
        const char* digits;
    };
    const Case cases[] = {
        {Ascii(kFour), 0, KeyForm::kDigits, kFour},
        {u"1000\n0001\n0101\n0000\n", 0, KeyForm::kDigits, kFour},
        {u"1 0 0 0  0 0 0 1  0 1 0 1  0 0 0 0", 4, KeyForm::kDigits, kFour},
        {u"#...\n...#\n.#.#\n....\n", 0, KeyForm::kDrawing, kFour},
        {u"X O O O\r\nO O O X\r\nO X O X\r\nO O O O", 0, KeyForm::kDrawing, kFour},
        {u"\u25CB\u2588\u2588\u2588\n\u2588\u2588\u2588\u25CB\n\u2588\u25CB\u2588\u25CB\n"
         u"\u2588\u2588\u2588\u2588",
         0, KeyForm::kDrawing, kFour},
        // The marks the other way round: 12 "#" and 4 ".", and side 4 has 4 holes.
        {u".###\n###.\n#.#.\n####", 0, KeyForm::kDrawing, kFour},
        {u"1,1 2,4 3,2 3,4", 0, KeyForm::kPositions, kFour},
        {u" 1, 1; 2 ,4\n3,2\t3,4 ", 0, KeyForm::kPositions, kFour},
        {u"1 8 10 12", 0, KeyForm::kNumbers, kFour},
        {u"12 10 8 1", 4, KeyForm::kNumbers, kFour},
        {Ascii(kFive), 0, KeyForm::kDigits, kFive},
        {u"..#.#\n#....\n...#.\n#..#.\n.....", 0, KeyForm::kDrawing, kFive},
        {u"1,3 1,5 2,1 3,4 4,1 4,4", 0, KeyForm::kPositions, kFive},
        {u"3 5 6 14 16 19", 0, KeyForm::kNumbers, kFive},
        // "1 10 11" is no digits key (tokens of three lengths, 5 digits): numbers.
        {u"1 10 11", 4, KeyForm::kNumbers, "1000000001100000"},
        // Two holes: side 3's count, though 2 fits side 2.
        {u"1 2", 0, KeyForm::kNumbers, "110000000"},
        {u"4", 0, KeyForm::kNumbers, "0001"},
        // A lone "1" with the side known is a list, not a key of one digit.
        {u"1", 2, KeyForm::kNumbers, "1000"},
        // Four digits in runs of two lengths, with side 10 asked for: holes 1 and 100.
        {u"1 100", 10, KeyForm::kNumbers,
         "10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000001"},
    };
    for (const Case& c : cases) {
        const KeyFormReading reading = ReadKeyForms(c.text, c.side);
        ASSERT_TRUE(reading.stencil) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(reading.form, c.form) << c.digits;
        EXPECT_EQ(reading.stencil->holes, Holes(c.digits)) << c.digits;
        EXPECT_EQ(reading.stencil->side * reading.stencil->side,
                  static_cast<int>(std::char_traits<char>::length(c.digits)));
    }
}

TEST(KeyForms, RefusalsNameTheFormAndTheFault) {
    struct Case {
        std::u16string text;
        int side;
        KeyForm form;
        Fault fault;
        std::size_t position;
        std::size_t count;
        std::u16string entry;
    };
    const Case cases[] = {
        {u" \n\t", 0, KeyForm::kDigits, Fault::kEmpty, 0, 0, u""},
        {u"10000001010100x0", 0, KeyForm::kDigits, Fault::kBadCharacter, 15, 0, u""},
        {u"Hello, world", 0, KeyForm::kDigits, Fault::kBadCharacter, 1, 0, u""},
        {u"100000010101000", 0, KeyForm::kDigits, Fault::kWrongCount, 0, 15, u""},
        {Ascii(kFour), 6, KeyForm::kDigits, Fault::kSideDiffers, 0, 4, u""},
        {Ascii(kFour), 31, KeyForm::kDigits, Fault::kSideOutOfRange, 0, 31, u""},
        {u"#.\n.a", 0, KeyForm::kDrawing, Fault::kBadCharacter, 5, 0, u""},
        {u"#..\n...", 0, KeyForm::kDrawing, Fault::kRaggedRow, 0, 1, u""},
        {u"#", 0, KeyForm::kDrawing, Fault::kSideOutOfRange, 0, 1, u""},
        {u"#...\n...#\n.#.#\n....", 5, KeyForm::kDrawing, Fault::kSideDiffers, 0, 4, u""},
        {u"1,1 2,x", 0, KeyForm::kPositions, Fault::kBadEntry, 5, 0, u"2,x"},
        {u"1,1 2", 0, KeyForm::kPositions, Fault::kBadEntry, 5, 0, u"2"},
        {u"1,1 0,2", 0, KeyForm::kPositions, Fault::kBadEntry, 5, 0, u"0,2"},
        {u"1,1 1,1", 0, KeyForm::kPositions, Fault::kRepeated, 5, 0, u"1,1"},
        {u"1,1 2,31", 0, KeyForm::kPositions, Fault::kOutside, 5, 0, u"2,31"},
        {u"1,1 2,4", 3, KeyForm::kPositions, Fault::kOutside, 5, 0, u"2,4"},
        {u"1 8 10 12", 3, KeyForm::kNumbers, Fault::kOutside, 5, 0, u"10"},
        {u"1 8 8", 0, KeyForm::kNumbers, Fault::kRepeated, 5, 0, u"8"},
        {u"1 0 5", 0, KeyForm::kNumbers, Fault::kBadEntry, 3, 0, u"0"},
        {u"1 901", 0, KeyForm::kNumbers, Fault::kOutside, 3, 0, u"901"},
    };
    for (const Case& c : cases) {
        const std::string what(c.text.begin(), c.text.end());
        const KeyFormReading reading = ReadKeyForms(c.text, c.side);
        ASSERT_FALSE(reading.stencil) << what;
        EXPECT_EQ(reading.problem.form, c.form) << what;
        EXPECT_EQ(reading.problem.fault, c.fault) << what;
        EXPECT_EQ(reading.problem.position, c.position) << what;
        EXPECT_EQ(reading.problem.count, c.count) << what;
        EXPECT_EQ(reading.problem.entry, c.entry) << what;
    }
    const KeyFormReading ragged = ReadKeyForms(u"#..\n...");
    EXPECT_EQ(ragged.problem.cells, 3u);
    EXPECT_EQ(ReadKeyForms(u"1,1 2,4", 3).problem.side, 3);
    EXPECT_EQ(ReadKeyForms(u"10\U0001F510").problem.character, U'\U0001F510');
}

TEST(KeyForms, EachLayoutIsWrittenAsAPersonWouldWriteIt) {
    const Stencil stencil{4, Holes(kFour)};
    EXPECT_EQ(KeyFormText(stencil, KeyLayout::kDigits), u"1000000101010000");
    EXPECT_EQ(KeyFormText(stencil, KeyLayout::kGrid), u"1000\n0001\n0101\n0000\n");
    EXPECT_EQ(KeyFormText(stencil, KeyLayout::kDrawing), u"#...\n...#\n.#.#\n....\n");
    EXPECT_EQ(KeyFormText(stencil, KeyLayout::kPositions), u"1,1 2,4 3,2 3,4");
    EXPECT_EQ(KeyFormText(stencil, KeyLayout::kNumbers), u"1 8 10 12");
    EXPECT_EQ(KeyFormText({5, Holes(kFive)}, KeyLayout::kNumbers), u"3 5 6 14 16 19");
}

TEST(KeyForms, EveryLayoutOfEverySideReadsBack) {
    for (int side = kMinGrilleSide; side <= kMaxGrilleSide; ++side) {
        const auto source = MakeRandomSource(static_cast<std::uint64_t>(side) * 31);
        const Stencil stencil = RandomStencilOfSide(side, *source);
        for (const KeyLayout layout :
             {KeyLayout::kDigits, KeyLayout::kGrid, KeyLayout::kDrawing, KeyLayout::kPositions,
              KeyLayout::kNumbers, KeyLayout::kTurns, KeyLayout::kQuarters}) {
            if ((layout == KeyLayout::kQuarters && side < 4) ||
                (layout == KeyLayout::kTurns && side < 3)) {
                continue;  // too few digits to tell: read only with the side asked
            }
            const KeyFormReading reading = ReadKeyForms(KeyFormText(stencil, layout));
            ASSERT_TRUE(reading.stencil) << side << " " << static_cast<int>(layout);
            EXPECT_EQ(*reading.stencil, stencil) << side << " " << static_cast<int>(layout);
        }
    }
}

TEST(KeyForms, DigitsOfTheWindowsSizesReadAsParseKeyReadsThem) {
    for (int size = 2; size <= 15; ++size) {
        const auto source = MakeRandomSource(static_cast<std::uint64_t>(size));
        const std::u16string key = KeyGrid(RandomStencil(size, *source));
        const KeyFormReading reading = ReadKeyForms(key);
        ASSERT_TRUE(reading.stencil);
        EXPECT_EQ(EvenStencilOf(*reading.stencil), ParseKey(key).stencil);
    }
}

// The worked example's stencil (holes at row,column 1,1 2,4 3,2 3,4), its four
// positions worked out on paper: the letters A–D, E–H, I–L, M–P of
// ABCDEFGHIJKLMNOP land where the cryptogram AMNE IFJB KCOD PGHL has them.
// Clockwise, each cell holds the position that opens it; turned the other way,
// 2 and 4 change places. Its quarters: the orbits of 1,1 1,2 2,1 2,2 have their
// holes in the top left, top right, bottom right and bottom left quarters.
// A 3 × 3 stencil with holes at 1,1 and 2,3: centre 0, and quarters 1 and 2.
TEST(KeyForms, TurnsAndQuartersAreWrittenAndReadAsOtherToolsWriteThem) {
    const Stencil four{4, Holes(kFour)};
    EXPECT_EQ(KeyFormText(four, KeyLayout::kTurns), u"1442\n3231\n3141\n4223\n");
    EXPECT_EQ(KeyFormText(four, KeyLayout::kTurns, TurnDirection::kCounterClockwise),
              u"1224\n3431\n3121\n2443\n");
    EXPECT_EQ(KeyFormText(four, KeyLayout::kQuarters), u"1234");
    const Stencil three{3, {1, 0, 0, 0, 0, 1, 0, 0, 0}};
    EXPECT_EQ(KeyFormText(three, KeyLayout::kTurns), u"142\n301\n423\n");
    EXPECT_EQ(KeyFormText(three, KeyLayout::kQuarters), u"12");

    struct Case {
        const char* what;
        std::u16string text;
        int side;
        Stencil stencil;
        KeyForm form;
        std::optional<TurnDirection> turn;
    };
    const Case cases[] = {
        {"turns on one line", u"1442323131414223", 0, four, KeyForm::kTurns,
         TurnDirection::kClockwise},
        {"turns as a grid", u"1442\n3231\n3141\n4223\n", 0, four, KeyForm::kTurns,
         TurnDirection::kClockwise},
        {"turns of a counter-clockwise stencil", u"1224343131212443", 0, four, KeyForm::kTurns,
         TurnDirection::kCounterClockwise},
        {"turns of an odd side", u"142\n301\n423", 0, three, KeyForm::kTurns,
         TurnDirection::kClockwise},
        {"quarters", u"1234", 0, four, KeyForm::kQuarters, std::nullopt},
        {"quarters of a side asked", u"12", 3, three, KeyForm::kQuarters, std::nullopt},
    };
    for (const Case& c : cases) {
        const KeyFormReading reading = ReadKeyForms(c.text, c.side);
        ASSERT_TRUE(reading.stencil) << c.what;
        EXPECT_EQ(*reading.stencil, c.stencil) << c.what;
        EXPECT_EQ(reading.form, c.form) << c.what;
        EXPECT_EQ(reading.turn, c.turn) << c.what;
    }

    // One slip (the last 3 a 4): no turns of a turning grille, and sixteen
    // digits are a quarter of a board of 8 as well; told the side, either.
    const KeyFormReading slip = ReadKeyForms(u"1442323131414224");
    EXPECT_FALSE(slip.stencil);
    EXPECT_EQ(slip.problem.fault, KeyFormProblem::Fault::kAmbiguous);
    EXPECT_EQ(slip.problem.count, 4U);
    EXPECT_EQ(slip.problem.side, 8);
    EXPECT_EQ(ReadKeyForms(u"1442323131414224", 8).form, KeyForm::kQuarters);
    const KeyFormReading as_turns = ReadKeyForms(u"1442323131414224", 4);
    EXPECT_EQ(as_turns.problem.fault, KeyFormProblem::Fault::kTurnsDisagree);
    EXPECT_EQ(as_turns.problem.position, 16U);
    // A key of 0s and 1s with a slip, and spaced digits, are what they were.
    EXPECT_NE(ReadKeyForms(u"1000000101010002").form, KeyForm::kTurns);
    EXPECT_EQ(ReadKeyForms(u"1 2 3 4").form, KeyForm::kNumbers);
    // Numbers of the digits 0 to 4 that are no such count or shape stay numbers.
    for (const auto& [list, side] :
         {std::pair{u"104", 11}, std::pair{u"10 12 14 23", 0}, std::pair{u"10 12", 4},
          std::pair{u"12 13", 4}, std::pair{u"12 13 14 21 22 23 24 31", 0}}) {
        const KeyFormReading numbers = ReadKeyForms(list, side);
        EXPECT_EQ(numbers.form, KeyForm::kNumbers) << side;
        EXPECT_TRUE(numbers.stencil) << side;
    }
}

TEST(KeyForms, RowCellsTellAGridRow) {
    EXPECT_EQ(RowCells(u"1 0 0 1\r"), 4u);
    EXPECT_EQ(RowCells(u"#..X"), 4u);
    EXPECT_EQ(RowCells(u"#0.1"), std::nullopt);
    EXPECT_EQ(RowCells(u"AMNE"), std::nullopt);
    EXPECT_EQ(RowCells(u"1,1"), std::nullopt);
    EXPECT_EQ(RowCells(u"1442"), 4u);  // turns
    EXPECT_EQ(RowCells(u"1452"), std::nullopt);
}

}  // namespace
}  // namespace zilmarin
