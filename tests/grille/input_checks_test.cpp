// What a run under a rule refuses before it starts, by the key's and the
// cryptogram's lengths; the window's own rule keeps its own checks.
#include "grille/input_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace zilmarin {
namespace {

constexpr GrilleRule kWindows{};
// The third field makes the side odd when encrypting, where the side is twice the size plus one:
// size 14 gives 29 with kOddLetter but 28 with kCounter. Decryption takes the side from the key's
// length instead, so kCounter also accepts a key of 25 cells.
constexpr GrilleRule kCounter{TurnDirection::kCounterClockwise, false, false, CentreCell::kEmpty};
constexpr GrilleRule kOddLetter{TurnDirection::kClockwise, false, true, CentreCell::kLastCharacter};

TEST(InputChecks, ARuleChecksTheKeyAsASquareAndTheCryptogramAsItsBlocks) {
    struct Case {
        const char* what;
        GrilleRule rule;
        std::size_t key;
        std::size_t cryptogram;
        InputRefusal refusal;
    };
    // A key length can be a perfect square and still give kKeyNotSquare: 9 and 961 are 3 × 3 and
    // 31 × 31, outside the sides accepted here. The cryptogram must be a whole number of blocks,
    // so with 16 to a block 33 leaves one letter over.
    const Case cases[] = {
        {"the window's 4 × 4", kWindows, 16, 16, InputRefusal::kNone},
        {"the window's rule refuses a 5 × 5 key", kWindows, 25, 24, InputRefusal::kKeyWrongLength},
        {"the window's rule reads a longer cryptogram's first block", kWindows, 16, 20,
         InputRefusal::kNone},
        {"5 × 5, centre empty: 24 to a block", kCounter, 25, 48, InputRefusal::kNone},
        {"5 × 5 with the letter: 25 to a block", kOddLetter, 25, 50, InputRefusal::kNone},
        {"5 × 5 with the letter: 24 is no block", kOddLetter, 25, 24,
         InputRefusal::kCryptogramNotWholeBlocks},
        {"two blocks and a bit", kCounter, 16, 33, InputRefusal::kCryptogramNotWholeBlocks},
        {"a 3 × 3 key is too small for the board", kCounter, 9, 8, InputRefusal::kKeyNotSquare},
        {"17 cells are no square", kCounter, 17, 17, InputRefusal::kKeyNotSquare},
        {"30 × 30", kCounter, 900, 900, InputRefusal::kNone},
        {"31 × 31 is beyond the largest board", kCounter, 961, 960, InputRefusal::kKeyNotSquare},
        {"no key", kCounter, 0, 16, InputRefusal::kKeyEmpty},
        {"no cryptogram", kCounter, 16, 0, InputRefusal::kCryptogramEmpty},
    };
    for (const Case& c : cases) {
        // Only the lengths vary. A key of nothing but zeros has no holes, yet kNone is expected
        // for it, so a passed check says nothing about whether the stencil can turn.
        EXPECT_EQ(CheckDecryptInput(std::u16string(c.key, u'0'), std::u16string(c.cryptogram, u'A'),
                                    c.rule),
                  c.refusal)
            << c.what;
    }
}

TEST(InputChecks, AnOddBoardOfTheLargestSizeIsRefused) {
    EXPECT_EQ(CheckEncryptInput(u"text", kOddLetter, 14), InputRefusal::kNone);  // 29 × 29
    EXPECT_EQ(CheckEncryptInput(u"text", kOddLetter, 15), InputRefusal::kOddSideTooLarge);
    EXPECT_EQ(CheckEncryptInput(u"text", kCounter, 15), InputRefusal::kNone);  // 30 × 30
    // Size 3 would give an acceptable 7 × 7 board, so the empty text alone causes this refusal.
    EXPECT_EQ(CheckEncryptInput(u"", kOddLetter, 3), InputRefusal::kSourceEmpty);
}

}  // namespace
}  // namespace zilmarin
