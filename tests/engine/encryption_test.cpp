#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;
using testing::ScriptedRandom;
using testing::U16;

// N = 2 with the holes (0,0), (3,1), (1,2), (3,2): numbers 1, 2, 3, 4 drawn for
// quadrants 1, 2, 3, 4.
std::unique_ptr<EngineRig> WorkedExampleRig() {
    auto rig =
        std::make_unique<EngineRig>(std::make_unique<ScriptedRandom>(std::vector<int>{0, 1, 2, 3}));
    rig->window.SetTableWidth(2);
    return rig;
}

TEST(Encryption, WorkedExamples) {
    struct Case {
        std::u16string source;
        std::u16string cryptogram;
    };
    const Case cases[] = {
        {U16("ABCDEFGHIJKLMNOP"), U16("AMNEIFJBKCODPGHL")},
        // Past four passes the stencil goes on turning; the short fifth pass
        // leaves its unreached holes empty.
        {U16("ABCDEFGHIJKLMNOPQR"), U16("QMNEIFJRKOPGHL")},
    };
    for (const Case& c : cases) {
        const auto example = WorkedExampleRig();
        EngineRig& rig = *example;
        rig.window.SetSourceText(c.source);
        rig.engine.EncryptText();
        EXPECT_EQ(rig.window.KeyText(), U16("1000000101010000"));
        EXPECT_EQ(rig.window.CryptogramText(), c.cryptogram);
        EXPECT_EQ(rig.window.SourceText(), c.source);
        EXPECT_EQ(rig.window.TableBlock().Cell(3, 3), U16("L"));
    }
}

TEST(Encryption, SpacesBecomeLowLinesAndShortTextsAreFilledFromTheAlphabet) {
    EngineRig rig(11);
    rig.window.SetTableWidth(2);
    rig.window.SetSourceText(u"AB CD");
    std::u16string prepared;
    rig.engine.EncryptText();
    // Decrypting gives back the prepared text exactly.
    rig.engine.DecryptText();
    prepared = rig.window.SourceText();
    ASSERT_EQ(prepared.size(), 16u);
    EXPECT_EQ(prepared.substr(0, 5), u"AB_CD");
    for (char16_t ch : prepared.substr(5)) {
        EXPECT_NE(kFillerAlphabet.find(ch), std::u16string_view::npos);
    }
    const std::u16string cryptogram = rig.window.CryptogramText();
    EXPECT_EQ(std::count(cryptogram.begin(), cryptogram.end(), u'_'), 1);
}

TEST(Encryption, FillDrawsKTwiceAsOftenAsEachOtherCharacter) {
    EngineRig rig(5);
    rig.window.SetTableWidth(15);
    rig.window.recording = false;
    std::map<char16_t, int> counts;
    for (int run = 0; run < 20; ++run) {
        rig.window.SetSourceText(u"\u2603");  // not in the alphabet
        rig.engine.EncryptText();
        for (char16_t ch : rig.window.CryptogramText()) {
            ++counts[ch];
        }
    }
    EXPECT_EQ(counts.erase(u'\u2603'), 1u);
    ASSERT_EQ(counts.size(), 38u);  // 39 places, one letter twice
    for (const auto& [ch, count] : counts) {
        ASSERT_NE(kFillerAlphabet.find(ch), std::u16string_view::npos);
    }
    const double mean_other = (20 * 899 - counts[u'к']) / 37.0;
    EXPECT_NEAR(counts[u'к'] / mean_other, 2.0, 0.25);
    EXPECT_NEAR(counts[u'А'] / mean_other, 1.0, 0.2);
}

TEST(Encryption, TheEnglishFillIsLatinLettersAndDigitsUnderEveryRule) {
    // In code unit order, as the set holds them.
    const std::u16string latin = u"0123456789abcdefghijklmnopqrstuvwxyz";
    for (const bool backwards : {false, true}) {
        EngineRig rig(9);
        rig.window.SetTableWidth(15);
        rig.window.recording = false;
        GrilleRule rule;
        rule.backwards = backwards;
        rig.window.SetRule(rule);
        rig.engine.SetFillerAlphabet(kLatinFillerAlphabet);
        std::set<char16_t> drawn;
        for (int run = 0; run < 3; ++run) {
            rig.window.SetSourceText(u"\u2603");  // in neither alphabet
            rig.engine.EncryptText();
            const std::u16string cryptogram = rig.window.CryptogramText();
            drawn.insert(cryptogram.begin(), cryptogram.end());
        }
        EXPECT_EQ(drawn.erase(u'\u2603'), 1u);
        // 3 × 899 draws of 36 characters leave none out.
        EXPECT_EQ(std::u16string(drawn.begin(), drawn.end()), latin) << backwards;
    }
}

TEST(Encryption, TakesTheSourceTextAsItStandsWhenTheStencilIsComplete) {
    EngineRig rig(3);
    rig.window.SetTableWidth(2);
    rig.window.SetSourceText(u"typed first");
    rig.window.between_steps = [&](std::size_t index) {
        if (index == 0) {
            rig.window.SetSourceText(u"QRSTUVWXYZABCDEF");  // typed during generation
        }
        EXPECT_TRUE(!rig.window.KeyText().empty() || rig.window.CryptogramText().empty());
    };
    rig.engine.EncryptText();
    rig.window.between_steps = nullptr;
    rig.engine.DecryptText();
    EXPECT_EQ(rig.window.SourceText(), u"QRSTUVWXYZABCDEF");
}

TEST(Encryption, KeyAndCryptogramFieldsFollowTheRun) {
    EngineRig rig(8);
    rig.window.SetTableWidth(3);
    rig.window.SetKeyText(u"old key");
    rig.window.SetCryptogramText(u"old cryptogram");
    rig.window.SetSourceText(u"hello");
    std::size_t last_length = 0;
    bool grew_one_at_a_time = true;
    rig.window.between_steps = [&](std::size_t) {
        const std::size_t length = rig.window.CryptogramText().size();
        if (rig.window.KeyText().empty()) {
            EXPECT_EQ(length, 0u) << "both fields are empty until the key is set";
        }
        grew_one_at_a_time =
            grew_one_at_a_time && (length == last_length || length == last_length + 1);
        last_length = length;
    };
    rig.engine.EncryptText();
    EXPECT_TRUE(grew_one_at_a_time);
    EXPECT_EQ(rig.window.KeyText().size(), 36u);
    EXPECT_EQ(rig.window.CryptogramText().size(), 36u);
    EXPECT_EQ(rig.window.TableWidth(), 3) << "an encryption never moves the size slider";
    EXPECT_EQ(rig.window.table_width_handler_runs, 1);
    const testing::RecordedStep last = rig.window.steps.back();
    EXPECT_EQ(last.left, 5);
    EXPECT_EQ(last.top, 5);
}

}  // namespace
}  // namespace zilmarin
