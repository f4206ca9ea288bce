// A text as the command line reads it: UTF-8 whose characters of one and two
// bytes are read eight bytes at a time, and everything else one by one.
#include <gtest/gtest.h>

#include <string>

#include "cli/text_input.h"
#include "common/utf8.h"
#include "tests/cli/temp_folder.h"

namespace zilmarin::cli {
namespace {

using testing::TempFolder;

TEST(TextInput, EveryKindOfCharacterIsReadAtEveryPlaceOfEightBytes) {
    struct Case {
        std::string bytes;
        std::u16string units;
    };
    const Case characters[] = {
        {"\xF0\x9F\x94\x90", u"\U0001F510"},  // four bytes, two units
        {"\xE2\x80\xA8", u"\u2028"},          // three bytes
        {"\xED\xA0\xBD", {0xD83D}},           // a lone surrogate half
        {"\xD0\x96", u"Ж"},                   // two bytes
        {"\xC2\x80", u"\u0080"},              // the lowest of two bytes
        {"\xDF\xBF", u"\u07FF"},              // the highest of two bytes
        {"\x7F", u"\x7F"},
    };
    for (const Case& c : characters) {
        for (std::size_t before = 0; before < 12; ++before) {
            // Letters of one and two bytes around it, so that it falls on each
            // byte of an eight-byte read and across two.
            const std::string bytes = std::string(before, 'a') + c.bytes + "жa\xD0\x96zyx" + "jj";
            const Utf8Decoding decoded = DecodeUtf8(bytes);
            ASSERT_FALSE(decoded.bad_byte_offset) << before << " " << c.bytes;
            EXPECT_EQ(decoded.text, std::u16string(before, u'a') + c.units + u"жaЖzyxjj")
                << before << " " << c.bytes;
        }
    }
}

TEST(TextInput, BadBytesAreFoundAtEveryPlaceOfEightBytes) {
    const std::string bad[] = {
        "\xC0\xAF",   // overlong "/"
        "\xC1\xBF",   // overlong DEL
        "\x80",       // a continuation alone
        "\xD0z",      // a lead of two bytes without its continuation
        "\xE2\x80z",  // three bytes cut short
        "\xFF",
    };
    for (const std::string& bytes : bad) {
        for (std::size_t before = 0; before < 12; ++before) {
            // "ж" is two bytes: the bad byte is at 2 × before.
            std::string text;
            for (std::size_t i = 0; i < before; ++i) {
                text += "ж";
            }
            const Utf8Decoding decoded = DecodeUtf8(text + bytes + "abcdefghij");
            ASSERT_TRUE(decoded.bad_byte_offset) << before;
            EXPECT_EQ(*decoded.bad_byte_offset, 2 * before) << before;
            EXPECT_TRUE(decoded.text.empty());
        }
    }
}

TEST(TextInput, AFileIsReadWithoutItsMarkAndLastLineBreak) {
    TempFolder folder;
    const std::string path = folder.Write("text",
                                          "\xEF\xBB\xBF"
                                          "Ёж ёж\r\n");
    const TextInput input = ReadTextInput(path, kTextInputBound, 900);
    ASSERT_TRUE(input.ok());
    EXPECT_EQ(input.text, u"Ёж ёж");
    EXPECT_GE(input.text.capacity(), 5u + 900u) << "room for the fill";
}

}  // namespace
}  // namespace zilmarin::cli
