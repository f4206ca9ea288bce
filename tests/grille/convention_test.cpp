#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "grille/blocks.h"
#include "grille/convention.h"

namespace zilmarin {
namespace {

constexpr auto kCw = TurnDirection::kClockwise;
constexpr auto kCcw = TurnDirection::kCounterClockwise;
constexpr auto kEmpty = CentreCell::kEmpty;
constexpr auto kLetter = CentreCell::kLastCharacter;

std::u16string Ascii(const char* text) {
    return {text, text + std::char_traits<char>::length(text)};
}

Stencil FromDigits(const char* digits) {
    const std::string text(digits);
    int side = 0;
    while (static_cast<std::size_t>(side * side) < text.size()) {
        ++side;
    }
    Stencil stencil{side, {}};
    for (const char digit : text) {
        stencil.holes.push_back(digit == '1' ? 1 : 0);
    }
    return stencil;
}

// Each row worked on paper: the stencil laid, the letters written through its
// holes row by row, the stencil turned a quarter turn, and so on; the board
// then read row by row ("·" is the empty centre).
TEST(Convention, SmallGrillesWorkedByHand) {
    struct Case {
        const char* what;
        const char* key;
        GrilleConvention convention;
        const char* text;
        const char* cryptogram;
    };
    const Case cases[] = {
        // Holes (row, column from 0): (0,0) (1,3) (2,1) (2,3). Clockwise, a hole
        // at (r,c) goes to (c, 3-r):
        //   A M N E
        //   I F J B
        //   K C O D
        //   P G H L
        {"side 4, clockwise, forwards",
         "1000000101010000",
         {4, kCw, false, kEmpty},
         "ABCDEFGHIJKLMNOP",
         "AMNEIFJBKCODPGHL"},
        // Counter-clockwise a hole at (r,c) goes to (3-c, r): E F G H at (0,1)
        // (0,2) (2,2) (3,0), I J K L at (1,0) (1,2) (2,0) (3,3), M N O P at
        // (0,3) (1,1) (3,1) (3,2):
        //   A E F M
        //   I N J B
        //   K C G D
        //   H O P L
        {"side 4, counter-clockwise",
         "1000000101010000",
         {4, kCcw, false, kEmpty},
         "ABCDEFGHIJKLMNOP",
         "AEFMINJBKCGDHOPL"},
        // PONM...A written clockwise, the first board with A↔P, B↔O, …:
        //   P D C L
        //   H K G O
        //   F N B M
        //   A J I E
        {"side 4, clockwise, backwards",
         "1000000101010000",
         {4, kCw, true, kEmpty},
         "ABCDEFGHIJKLMNOP",
         "PDCLHKGOFNBMAJIE"},
        // Holes (0,1) and (2,2); clockwise (r,c) goes to (c, 2-r):
        //   E A G
        //   H · C
        //   D F B
        {"side 3, clockwise, centre empty",
         "010000001",
         {3, kCw, false, kEmpty},
         "ABCDEFGH",
         "EAGHCDFB"},
        {"side 3, clockwise, last character in the centre",
         "010000001",
         {3, kCw, false, kLetter},
         "ABCDEFGHI",
         "EAGHICDFB"},
        // Counter-clockwise (r,c) goes to (2-c, r):
        //   E A C
        //   D · G
        //   H F B
        {"side 3, counter-clockwise, centre empty",
         "010000001",
         {3, kCcw, false, kEmpty},
         "ABCDEFGH",
         "EACDGHFB"},
        // Holes (0,2) (0,4) (1,0) (2,3) (3,0) (3,3); clockwise (r,c) goes to
        // (c, 4-r): G H I J K L at (0,1) (0,3) (2,4) (3,1) (3,2) (4,4), M … R at
        // (1,1) (1,4) (2,1) (3,4) (4,0) (4,2), S … X at (0,0) (1,2) (1,3) (2,0)
        // (4,1) (4,3):
        //   S G A H B
        //   C M T U N
        //   V O · D I
        //   E J K F P
        //   Q W R X L
        {"side 5, clockwise, centre empty",
         "0010110000000101001000000",
         {5, kCw, false, kEmpty},
         "ABCDEFGHIJKLMNOPQRSTUVWX",
         "SGAHBCMTUNVODIEJKFPQWRXL"},
        {"side 5, clockwise, last character in the centre",
         "0010110000000101001000000",
         {5, kCw, false, kLetter},
         "ABCDEFGHIJKLMNOPQRSTUVWXY",
         "SGAHBCMTUNVOYDIEJKFPQWRXL"},
        // Counter-clockwise (r,c) goes to (4-c, r): G … L at (0,0) (1,2) (1,3)
        // (2,0) (4,1) (4,3), M … R as clockwise, S … X at (0,1) (0,3) (2,4)
        // (3,1) (3,2) (4,4):
        //   G S A T B
        //   C M H I N
        //   J O · D U
        //   E V W F P
        //   Q K R L X
        {"side 5, counter-clockwise, centre empty",
         "0010110000000101001000000",
         {5, kCcw, false, kEmpty},
         "ABCDEFGHIJKLMNOPQRSTUVWX",
         "GSATBCMHINJODUEVWFPQKRLX"},
    };
    for (const Case& c : cases) {
        const Stencil stencil = FromDigits(c.key);
        ASSERT_EQ(stencil.side, c.convention.side) << c.what;
        EXPECT_FALSE(FindOrbitFault(stencil)) << c.what;
        EXPECT_EQ(BlockLength(c.convention), std::char_traits<char>::length(c.text)) << c.what;
        EXPECT_EQ(EncryptBlocks(stencil, c.convention, Ascii(c.text)), Ascii(c.cryptogram))
            << c.what;
        EXPECT_EQ(DecryptBlocks(stencil, c.convention, Ascii(c.cryptogram)), Ascii(c.text))
            << c.what;
    }
}

// A backwards message of two blocks is reversed as a whole, then cut: read
// back, its fill (here abc…l) comes first and the message ends the text. The
// written text TSRQ…BA lkj…a, each block written clockwise as in the first case
// (places 0 12 13 4 8 5 9 1 10 2 14 3 15 6 7 11 of the block):
//   T H G P      D d c l
//   L O K S      h k g C
//   J R F Q      f B b A
//   E N M I      a j i e
TEST(Convention, ABackwardsMessageIsReversedWholeBeforeItsBlocks) {
    const Stencil stencil = FromDigits("1000000101010000");
    const GrilleConvention backwards{4, kCw, true, kEmpty};
    const std::u16string reading = Ascii("abcdefghijklABCDEFGHIJKLMNOPQRST");
    const std::u16string cryptogram = Ascii("THGPLOKSJRFQENMIDdclhkgCfBbAajie");
    EXPECT_EQ(EncryptBlocks(stencil, backwards, reading), cryptogram);
    EXPECT_EQ(DecryptBlocks(stencil, backwards, cryptogram), reading);
    std::u16string in_place = reading;
    ASSERT_TRUE(EncryptInPlace(stencil, backwards, in_place));
    EXPECT_EQ(in_place, cryptogram);
    ASSERT_TRUE(DecryptInPlace(stencil, backwards, in_place));
    EXPECT_EQ(in_place, reading);
    // Three blocks and no fill read back in the order they were written.
    std::u16string odd_length = Ascii("abc");
    EXPECT_FALSE(DecryptInPlace(stencil, backwards, odd_length));
    EXPECT_EQ(odd_length, Ascii("abc"));

    // Prepared, the fill goes before the message, the message's spaces marked.
    const auto source = MakeRandomSource(3);
    const std::u16string prepared = PrepareText(Ascii("ABCD EFGHIJ KLMNOPQRS"), backwards, *source);
    ASSERT_EQ(prepared.size(), 32u);
    EXPECT_EQ(prepared.substr(11), Ascii("ABCD_EFGHIJ_KLMNOPQRS"));
    const auto forwards = MakeRandomSource(3);
    EXPECT_EQ(
        PrepareText(Ascii("ABCD EFGHIJ KLMNOPQRS"), GrilleConvention{4}, *forwards).substr(0, 21),
        Ascii("ABCD_EFGHIJ_KLMNOPQRS"));
}

TEST(Convention, TheWindowsGrilleIsAStencilOfAnEvenSide) {
    for (int size = 2; size <= 15; ++size) {
        const auto source = MakeRandomSource(static_cast<std::uint64_t>(100 + size));
        const Stencil stencil = RandomStencil(size, *source);
        EXPECT_EQ(stencil.side, 2 * size);
        EXPECT_EQ(stencil.Size(), size);
        EXPECT_EQ(stencil.holes.size(), static_cast<std::size_t>(4 * size * size));
        EXPECT_FALSE(FindOrbitFault(stencil).has_value()) << size;
        EXPECT_EQ(BlockLength(GrilleConvention{2 * size}), BlockLength(size));
        // The same draws as the window's.
        const auto first = MakeRandomSource(7);
        const auto second = MakeRandomSource(7);
        EXPECT_EQ(RandomStencilOfSide(2 * size, *first), RandomStencil(size, *second));
        EXPECT_EQ(EvenStencilOf(stencil), stencil);
    }
    const auto source = MakeRandomSource(5);
    EXPECT_FALSE(EvenStencilOf(RandomStencilOfSide(7, *source)).has_value());
}

TEST(Convention, OrbitsTileTheBoardButTheCentreInBothDirections) {
    for (int side = kMinGrilleSide; side <= kMaxGrilleSide; ++side) {
        for (const TurnDirection turn : {kCw, kCcw}) {
            std::set<std::pair<int, int>> seen;
            for (int orbit = 0; orbit < OrbitCount(side); ++orbit) {
                const auto cells = Orbit(side, orbit, turn);
                for (int step = 0; step < 4; ++step) {
                    EXPECT_TRUE(seen.insert({cells[step].row, cells[step].column}).second);
                    EXPECT_EQ(TurnedCell(cells[step], side, turn), cells[(step + 1) % 4]);
                }
            }
            const std::size_t centre = side % 2;
            EXPECT_EQ(seen.size() + centre, static_cast<std::size_t>(side * side)) << side;
            EXPECT_FALSE(side % 2 == 1 && seen.count({side / 2, side / 2}));
        }
    }
    EXPECT_EQ(OrbitCount(5), 6);
    EXPECT_EQ(OrbitCount(30), 225);
}

TEST(Convention, EveryConventionOfEverySideReadsBack) {
    EXPECT_TRUE(ConventionsForLength(0).empty());
    for (int side = kMinGrilleSide; side <= kMaxGrilleSide; ++side) {
        const auto source = MakeRandomSource(static_cast<std::uint64_t>(side));
        const Stencil stencil = RandomStencilOfSide(side, *source);
        ASSERT_FALSE(FindOrbitFault(stencil)) << side;
        EXPECT_EQ(std::count(stencil.holes.begin(), stencil.holes.end(), 1), HoleCount(side));
        for (const TurnDirection turn : {kCw, kCcw}) {
            for (const bool backwards : {false, true}) {
                for (const CentreCell centre : {kEmpty, kLetter}) {
                    const GrilleConvention convention{side, turn, backwards, centre};
                    std::vector<std::uint32_t> order = BlockOrder(stencil, convention);
                    std::sort(order.begin(), order.end());
                    std::vector<std::uint32_t> every(BlockLength(convention));
                    std::iota(every.begin(), every.end(), 0u);
                    EXPECT_EQ(order, every) << side;
                    // Two blocks and a half of text, filled up.
                    std::u16string text;
                    for (std::size_t i = 0; i < BlockLength(convention) * 5 / 2; ++i) {
                        text += static_cast<char16_t>(u'a' + i % 26);
                    }
                    const std::u16string prepared = PrepareText(text, convention, *source);
                    ASSERT_EQ(prepared.size(), 3 * BlockLength(convention));
                    EXPECT_EQ(DecryptBlocks(stencil, convention,
                                            EncryptBlocks(stencil, convention, prepared)),
                              prepared)
                        << side;
                }
            }
        }
    }
}

TEST(Convention, TurnsOfAStencilGiveItBack) {
    const Stencil stencil = FromDigits("0010110000000101001000000");
    for (const TurnDirection turn : {kCw, kCcw}) {
        const auto turns = TurnsOf(stencil, turn);
        ASSERT_TRUE(turns);
        EXPECT_EQ(StencilFromTurns(5, *turns, turn), stencil);
    }
    // Orbit 0 is (0,0) (0,4) (4,4) (4,0) clockwise: its hole (0,4) is turn 1.
    EXPECT_EQ((*TurnsOf(stencil, kCw))[0], 1);
    EXPECT_EQ((*TurnsOf(stencil, kCcw))[0], 3);
    EXPECT_FALSE(TurnsOf(FromDigits("100000001")));  // two holes in orbit 0
}

TEST(Convention, FaultsNameTheOrbitOrTheCentre) {
    const auto twice = FindOrbitFault(FromDigits("100010000"));  // (0,0) and the centre
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->orbit, 1);  // (0,1) (1,2) (2,1) (1,0): no hole
    EXPECT_EQ(twice->holes, 0);
    const auto centre = FindOrbitFault(FromDigits("010010001"));
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->orbit, -1);
    EXPECT_EQ(centre->cells[0], (CellPosition{1, 1}));
}

TEST(Convention, ConventionsForALength) {
    // Blocks dividing 24: side 2 (4), side 3 with its centre empty (8), side 5
    // with its centre empty (24); not 9, 16, 25, 36 or more.
    const auto conventions = ConventionsForLength(24);
    std::set<std::pair<int, int>> sides;
    for (const GrilleConvention& c : conventions) {
        sides.insert({c.side, static_cast<int>(c.centre)});
        EXPECT_EQ(24 % BlockLength(c), 0u);
    }
    const std::set<std::pair<int, int>> expected = {{2, 0}, {3, 0}, {5, 0}};
    EXPECT_EQ(sides, expected);
    EXPECT_EQ(conventions.size(), 12u);  // each with two turns, forwards and backwards
}

}  // namespace
}  // namespace zilmarin
