#include <gtest/gtest.h>

#include <algorithm>

#include "grille/key_size.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;
using testing::RecordedStep;
using testing::U16;

const std::u16string kExampleKey = U16("1000000101010000");
const std::u16string kExampleCryptogram = U16("AMNEIFJBKCODPGHL");

std::u16string WithPlace(std::u16string text, std::size_t place, char16_t ch) {
    text[place] = ch;
    return text;
}

TEST(Decryption, WorkedExampleAndItsVariants) {
    struct Case {
        const char* what;
        std::u16string key;
        std::u16string cryptogram;
        std::u16string result;
    };
    const Case cases[] = {
        {"worked example", kExampleKey, kExampleCryptogram, U16("ABCDEFGHIJKLMNOP")},
        {"five holes", WithPlace(kExampleKey, 1, u'1'), kExampleCryptogram,
         U16("AMBCDEFBGHIJKHLMNKOP")},
        {"three holes", WithPlace(kExampleKey, 11, u'0'), kExampleCryptogram, U16("ABCEFHJKLMOP")},
        {"a 2 covers its cell", WithPlace(kExampleKey, 0, u'2'), kExampleCryptogram,
         U16("BCDFGHIJKMNO")},
        {"no hole at all", U16("0000000000000000"), kExampleCryptogram, u""},
        {"every cell a hole", U16("1111111111111111"), kExampleCryptogram,
         kExampleCryptogram + kExampleCryptogram + kExampleCryptogram + kExampleCryptogram},
        {"longer cryptogram", kExampleKey, kExampleCryptogram + U16("XYZ"),
         U16("ABCDEFGHIJKLMNOP")},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.window.SetSourceText(u"was here");
        rig.window.SetKeyText(c.key);
        rig.window.SetCryptogramText(c.cryptogram);
        rig.engine.DecryptText();
        EXPECT_EQ(rig.window.SourceText(), c.result) << c.what;
        EXPECT_EQ(rig.window.steps.size(), 16 + c.result.size()) << c.what;
        EXPECT_EQ(rig.window.KeyText(), c.key) << c.what;
        EXPECT_EQ(rig.window.CryptogramText(), c.cryptogram) << c.what;
    }
}

TEST(Decryption, WorkedExampleEndsOnTheLastHoleOfTheFourthPosition) {
    EngineRig rig;
    rig.window.SetKeyText(kExampleKey);
    rig.window.SetCryptogramText(kExampleCryptogram);
    rig.engine.DecryptText();
    EXPECT_EQ(rig.window.steps.back(), (RecordedStep{RecordedStep::Kind::kCell, 0, 3, 0, 3, 0}));
    const std::u16string mark(kOpaqueMark);
    const std::vector<std::vector<std::u16string>> board = {{mark, u"M", u"N", mark},
                                                            {mark, mark, mark, mark},
                                                            {mark, mark, u"O", mark},
                                                            {u"P", mark, mark, mark}};
    EXPECT_EQ(testing::Rows(rig.window.TableBlock()), board);
}

TEST(Decryption, KeyLengthGivesTheSize) {
    const std::pair<std::size_t, int> cases[] = {{1, 1},    {4, 1},    {5, 2},    {16, 2},
                                                 {17, 3},   {36, 3},   {100, 5},  {785, 15},
                                                 {900, 15}, {901, 16}, {1024, 16}};
    for (const auto& [length, size] : cases) {
        EXPECT_EQ(GrilleSizeForKeyLength(length), size) << length;
    }
    for (std::size_t length = 0; length <= 1000; ++length) {
        const int size = GrilleSizeForKeyLength(length);
        const bool square = length == static_cast<std::size_t>(4 * size * size);
        const bool accepted = square && size >= 2 && size <= 15;
        EXPECT_EQ(AcceptedGrilleSize(length).has_value(), accepted) << length;
        if (accepted) {
            EXPECT_EQ(*AcceptedGrilleSize(length), size);
        }
    }
}

TEST(Decryption, MovesTheSizeSliderOnlyWhenItDiffers) {
    for (const int start : {3, 5}) {
        EngineRig rig;
        rig.window.SetTableWidth(start);
        const int runs_before = rig.window.table_width_handler_runs;
        rig.window.SetKeyText(std::u16string(100, u'0'));
        rig.window.SetCryptogramText(std::u16string(100, u'x'));
        rig.engine.DecryptText();
        EXPECT_EQ(rig.window.TableWidth(), 5);
        EXPECT_EQ(rig.window.source_limit(), 100);
        EXPECT_EQ(rig.window.table_width_handler_runs - runs_before, start == 5 ? 0 : 1);
        EXPECT_EQ(rig.window.TableBlock().RowCount(), 10);
    }
}

TEST(Decryption, SourceFieldRestartsFromEmptyAndGrowsOneCharacterPerReadingStep) {
    EngineRig rig;
    rig.window.SetSourceText(u"old text");
    rig.window.SetKeyText(kExampleKey);
    rig.window.SetCryptogramText(kExampleCryptogram);
    std::vector<std::size_t> lengths;
    rig.window.between_steps = [&](std::size_t) {
        lengths.push_back(rig.window.SourceText().size());
    };
    rig.engine.DecryptText();
    ASSERT_EQ(lengths.size(), 32u);
    for (std::size_t step = 0; step < 32; ++step) {
        EXPECT_EQ(lengths[step], step < 16 ? 0 : step - 15);
    }
}

TEST(Decryption, ShortCryptogramOrShortKeyNeverReadsPastTheEnd) {
    EngineRig rig;
    rig.window.SetKeyText(U16("100000010101"));  // 12 characters: a 4 × 4 board
    rig.window.SetCryptogramText(U16("AMNEIFJ"));
    rig.engine.DecryptText();
    // The cells past the key's end are covered, so the stencil is the worked
    // example's; holes at places 7 and beyond have nothing to read.
    EXPECT_EQ(rig.window.SourceText(), U16("AEFIJMN"));
    EXPECT_EQ(rig.window.steps.size(), 16u + 7u);
}

TEST(RoundTrip, EveryTextComesBackForEverySize) {
    EngineRig rig(99);
    for (int size = 2; size <= 15; ++size) {
        const std::size_t cells = 4 * size * size;
        // A full text with characters outside the Basic Multilingual Plane (two
        // code units each) and a short one that gets its fill.
        std::u16string full;
        while (full.size() + 2 <= cells) {
            full += full.size() % 6 == 0 ? std::u16string(u"\U0001F600") : std::u16string(u"жz");
        }
        full.resize(cells, u'.');
        for (const std::u16string& source : {full, std::u16string(u"a b\U0001D11E")}) {
            rig.window.SetTableWidth(size);
            rig.window.SetSourceText(source);
            rig.engine.EncryptText();
            rig.window.SetSourceText(u"");
            rig.engine.DecryptText();
            std::u16string expected = source;
            std::replace(expected.begin(), expected.end(), u' ', u'_');
            const std::u16string back = rig.window.SourceText();
            ASSERT_EQ(back.size(), cells) << "N = " << size;
            EXPECT_EQ(back.substr(0, expected.size()), expected) << "N = " << size;
        }
    }
}

}  // namespace
}  // namespace zilmarin
