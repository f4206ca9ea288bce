#include <gtest/gtest.h>

#include "grille/blocks.h"
#include "grille/key_format.h"
#include "grille/marks.h"

namespace zilmarin {
namespace {

// A text of `length` code units with spaces, line breaks and characters outside
// the Basic Multilingual Plane (two code units each) in it.
std::u16string MixedText(std::size_t length) {
    const std::u16string pattern = u"Шифр A b\r\n\U0001F510ё";
    std::u16string text;
    while (text.size() < length) {
        text += pattern;
    }
    text.resize(length);
    return text;
}

TEST(Blocks, RoundTripForEverySizeAndBlockBoundary) {
    for (int size = 2; size <= 15; ++size) {
        const std::size_t block = BlockLength(size);
        for (const std::size_t length : {std::size_t{1}, block - 1, block, block + 1, 3 * block}) {
            const auto source = MakeRandomSource(size * 1000 + length);
            const Stencil stencil = RandomStencil(size, *source);
            const std::u16string text = MixedText(length);
            const std::u16string prepared = PrepareText(text, size, *source);
            ASSERT_EQ(prepared.size() % block, 0u);
            EXPECT_EQ(prepared.size(), block * ((length + block - 1) / block));
            EXPECT_EQ(prepared.substr(0, length), MarkSpaces(text));
            const std::u16string cryptogram = EncryptBlocks(stencil, prepared);
            ASSERT_EQ(cryptogram.size(), prepared.size());
            EXPECT_NE(cryptogram, prepared) << "N = " << size << ", length " << length;
            EXPECT_EQ(DecryptBlocks(stencil, cryptogram), prepared)
                << "N = " << size << ", length " << length;
        }
    }
}

TEST(Blocks, EveryBlockGoesThroughTheSameStencil) {
    const Stencil stencil = *ParseKey(u"1000000101010000").stencil;
    EXPECT_EQ(EncryptBlocks(stencil, u"ABCDEFGHIJKLMNOPabcdefghijklmnop"),
              u"AMNEIFJBKCODPGHLamneifjbkcodpghl");
    EXPECT_EQ(DecryptBlocks(stencil, u"AMNEIFJBKCODPGHLamneifjbkcodpghl"),
              u"ABCDEFGHIJKLMNOPabcdefghijklmnop");
}

TEST(Blocks, ShortTextIsFilledFromTheFillerAlphabet) {
    const auto source = MakeRandomSource(3);
    const std::u16string prepared = PrepareText(u"a b", 3, *source);
    ASSERT_EQ(prepared.size(), 36u);
    EXPECT_EQ(prepared.substr(0, 3), u"a_b");
    for (const char16_t ch : prepared.substr(3)) {
        EXPECT_NE(kFillerAlphabet.find(ch), std::u16string_view::npos);
    }
    EXPECT_EQ(PrepareText(u"", 2, *source).size(), 16u) << "one block at least";
}

TEST(Blocks, NonGrilleReadsAsTheBoardDoesAndIsNeverWrittenThrough) {
    // Five holes: orbit 1 is open twice, so each block reads 20 characters.
    const Stencil stencil = *ParseKey(u"1100000101010000").stencil;
    EXPECT_EQ(DecryptBlocks(stencil, u"AMNEIFJBKCODPGHL"), u"AMBCDEFBGHIJKHLMNKOP");
    EXPECT_EQ(EncryptBlocks(stencil, u"ABCDEFGHIJKLMNOP"), u"");
}

}  // namespace
}  // namespace zilmarin
