// Each mistake worked out on paper with the key 1000000101010000 (N = 2) and
// the block ABCDEFGHIJKLMNOP. The four positions' holes, row by row, are the
// cells 0 7 9 11 | 3 5 13 14 | 4 6 8 15 | 1 2 10 12, and the faultless board
// AMNE / IFJB / KCOD / PGHL.
#include <gtest/gtest.h>

#include <algorithm>

#include "grille/key_format.h"
#include "grille/mistakes.h"

namespace zilmarin {
namespace {

using Kind = BlockMistake::Kind;

TEST(Mistakes, EachKindWritesTheBlockAsAPersonMakingItWould) {
    const Stencil stencil = *ParseKey(u"1000000101010000").stencil;
    struct Case {
        BlockMistake mistake;
        const char16_t* written;
    };
    const Case cases[] = {
        {{Kind::kPassesOutOfOrder, {0, 1, 2, 3}}, u"AMNEIFJBKCODPGHL"},
        // IJKL into the fourth position's holes, MNOP into the third's.
        {{Kind::kPassesOutOfOrder, {0, 1, 3, 2}}, u"AIJEMFNBOCKDLGHP"},
        // EFGH into cells 0 7 9 11, then turned: to 3 14 5 13.
        {{.kind = Kind::kPassInPreviousOrder, .pass = 1}, u"AMNEIGJBKCODPHFL"},
        // ABCD into cells 1 2 10 12 (the fourth position's), turned: 7 11 9 0.
        {{.kind = Kind::kPassInPreviousOrder, .pass = 0}, u"DMNEIFJAKCOBPGHL"},
        {{.kind = Kind::kRowTwice, .row = 1}, u"AMNEIFJBIFJBPGHL"},
        {{.kind = Kind::kRowLeftOut, .row = 2}, u"AMNEIFJBPGHL"},
        {{.kind = Kind::kNeighboursSwapped, .place = 4}, u"AMNEFIJBKCODPGHL"},
        {{.kind = Kind::kLetterDropped, .place = 5}, u"AMNEIJBKCODPGHL"},
        {{.kind = Kind::kLetterDoubled, .place = 5}, u"AMNEIFFJBKCODPGHL"},
        {{.kind = Kind::kLetterDoubled, .place = 15}, u"AMNEIFJBKCODPGHLL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteBlockWith(stencil, u"ABCDEFGHIJKLMNOP", c.mistake), c.written)
            << static_cast<int>(c.mistake.kind);
    }
}

TEST(Mistakes, TheWritingMistakesOfASizeAreEveryOtherOrderPassAndRow) {
    const std::vector<BlockMistake> mistakes = WritingMistakes(2);
    // 23 other orders, 4 passes, rows 0 to 2 twice, rows 0 to 3 left out.
    ASSERT_EQ(mistakes.size(), 23u + 4u + 3u + 4u);
    const Stencil stencil = *ParseKey(u"1000000101010000").stencil;
    std::vector<std::u16string> written;
    for (const BlockMistake& mistake : mistakes) {
        written.push_back(WriteBlockWith(stencil, u"ABCDEFGHIJKLMNOP", mistake));
        EXPECT_NE(written.back(), u"AMNEIFJBKCODPGHL") << "none is the faultless writing";
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(std::unique(written.begin(), written.end()), written.end()) << "all differ";
}

}  // namespace
}  // namespace zilmarin
