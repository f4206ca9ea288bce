// The board-by-board engine and the pure functions of the command line must
// give the same keys, cryptograms and texts for the same random draws.
#include <gtest/gtest.h>

#include "grille/blocks.h"
#include "grille/key_format.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;

std::u16string SourceOfLength(std::size_t length) {
    const std::u16string pattern = u"Мы шли domoj \U0001F510 по 17 улице.";
    std::u16string text;
    while (text.size() < length) {
        text += pattern;
    }
    text.resize(length);
    return text;
}

TEST(EngineAndGrille, SameSeedGivesTheSameKeyAndCryptogram) {
    for (int size = 2; size <= 15; ++size) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            const std::u16string source = SourceOfLength((seed * 37) % BlockLength(size) + 1);
            EngineRig rig(seed);
            rig.window.SetTableWidth(size);
            rig.window.SetSourceText(source);
            rig.engine.EncryptText();

            const auto random = MakeRandomSource(seed);
            const Stencil stencil = RandomStencil(size, *random);
            const std::u16string prepared = PrepareText(source, size, *random);
            ASSERT_EQ(rig.window.KeyText(), KeyText(stencil))
                << "N = " << size << ", seed " << seed;
            ASSERT_EQ(rig.window.CryptogramText(), EncryptBlocks(stencil, prepared))
                << "N = " << size << ", seed " << seed;
        }
    }
}

TEST(EngineAndGrille, AnyZeroOneKeyDecryptsAlike) {
    const auto random = MakeRandomSource(99);
    for (int size = 2; size <= 15; size += 3) {
        for (int trial = 0; trial < 6; ++trial) {
            std::u16string key(BlockLength(size), u'0');
            for (char16_t& digit : key) {
                digit = random->Uniform(4) == 0 ? u'1' : u'0';
            }
            const std::u16string cryptogram = SourceOfLength(BlockLength(size));
            EngineRig rig;
            rig.window.SetKeyText(key);
            rig.window.SetCryptogramText(cryptogram);
            rig.engine.DecryptText();
            EXPECT_EQ(rig.window.SourceText(), DecryptBlocks(*ParseKey(key).stencil, cryptogram))
                << "N = " << size;
        }
    }
}

}  // namespace
}  // namespace zilmarin
