#include "common/quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace zilmarin {
namespace {

TEST(Quoting, ShowsActingCharactersAndBadBytesByTheirCodes) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    for (const Case& c : {
             Case{"plain «текст»", "plain «текст»"}, Case{"a\x1b]0;x\x07z", "a\\x1b]0;x\\x07z"},
             Case{"\xC2\x85next\x7F", "\\x85next\\x7f"},  // C1 NEL, DEL
             Case{"\xE2\x80\xAE\xE2\x81\xA6\xE2\x80\x8F", "\\u202E\\u2066\\u200F"},
             Case{"name\xFF\xFE.dat", "name\\xff\\xfe.dat"},
             Case{"cut\xD0", "cut\\xd0"},                   // half of a letter at the end
             Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // an emoji shows as itself
         }) {
        EXPECT_EQ(QuotedBytes(c.bytes), c.shown) << c.bytes;
    }
    EXPECT_EQ(QuotedText(u"a\u202Eb\r"), "a\\u202Eb\\x0d");
    // Halves of a character that a transposition split: shown by their codes.
    EXPECT_EQ(QuotedText(std::u16string{u'x', char16_t{0xD83D}, u'y', char16_t{0xDE00}}),
              "x\\uD83Dy\\uDE00");
}

TEST(Quoting, CutsALongTextToItsStartAndEndWithoutSplittingACharacter) {
    const std::u16string whole(320, u'w');
    EXPECT_EQ(QuotedText(whole), std::string(320, 'w'));

    // 239 letters, an emoji across units 239 and 240, then 200 letters and a
    // tail of 40 of which the first is the low half of a second emoji.
    std::u16string text = std::u16string(239, u'a') + u"\U0001F600" + std::u16string(200, u'b');
    text += u"\U0001F601" + std::u16string(39, u'c');
    const std::size_t size = text.size();
    ASSERT_EQ(size, 482u);
    EXPECT_EQ(QuotedText(text),
              std::string(239, 'a') + "…" + "\xF0\x9F\x98\x81" + std::string(39, 'c'));

    const std::string megabyte(1 << 20, '\x1b');
    EXPECT_EQ(QuotedBytes(megabyte).size(), 280u * 4 + 3);  // 280 × "\x1b" and "…"
}

TEST(Quoting, ALineIsShownByTheSameRuleButNeverCut) {
    const std::string line = "«" + std::string(1000, 'x') + "\x1b»";
    EXPECT_EQ(SafeLine(line), "«" + std::string(1000, 'x') + "\\x1b»");
}

}  // namespace
}  // namespace zilmarin
