/*
 * Checks how a key field that holds more than a bare key is taken apart, and how the user is told
 * about it. ReadPastedKey gives nothing for a field that is already a plain key or cannot be read
 * as one; otherwise it gives the cause, the digits joined together and the cryptogram that
 * followed them. That value then goes to PastedKeyRefusal, together with the length of the field,
 * and to PastedKeyCommand.
 */
#include "common/pasted_key.h"

#include <gtest/gtest.h>

#include <string>

namespace zilmarin {
namespace {

using Cause = PastedKey::Cause;

// An empty cause means that nothing is to be recognised; key and cryptogram are then not compared.
struct PasteCase {
    const char* what;
    std::u16string field;
    std::optional<Cause> cause;
    std::u16string key;
    std::u16string cryptogram;
};

TEST(PastedKeyTest, TellsHowAKeyWasPastedAndTakesItApart) {
    const std::u16string key = u"0110100100101100";  // 16 digits: N = 2
    const std::vector<PasteCase> cases = {
        {"a final line break", u"0110100100101100\n", Cause::kLineBreaks, key, u""},
        {"two lines", u"01101001\r\n00101100", Cause::kLineBreaks, key, u""},
        {"groups with spaces", u"0110100100 101100", Cause::kSpaces, key, u""},
        {"groups on lines", u"0110 1001\n0010 1100\n\n", Cause::kSpacesAndLineBreaks, key, u""},
        {"the command line's two lines", u"0110100100101100\nПРИВЕТМИРКАКДЕЛА\n",
         Cause::kCryptogramAfterKey, key, u"ПРИВЕТМИРКАКДЕЛА"},
        {"CR LF, a cryptogram over lines", u"01101001\r\n00101100\r\nAB\r\nCD\r\n",
         Cause::kCryptogramAfterKey, key, u"AB\r\nCD"},
        {"digits one short", u"011010010010110\n", std::nullopt, u"", u""},
        {"a key as it is", u"0110100100101100", std::nullopt, u"", u""},
        {"a text, not a key", u"ПРИВЕТ\n0110100100101100", std::nullopt, u"", u""},
        {"other digits", u"0120100100101100\n", std::nullopt, u"", u""},
    };
    for (const PasteCase& paste : cases) {
        const std::optional<PastedKey> read = ReadPastedKey(paste.field);
        // Both sides must agree on having a value before the causes are compared, since
        // paste.cause is dereferenced below.
        ASSERT_EQ(read.has_value(), paste.cause.has_value()) << paste.what;
        if (read) {
            EXPECT_EQ(read->cause, *paste.cause) << paste.what;
            EXPECT_TRUE(read->key == paste.key) << paste.what;
            EXPECT_TRUE(read->cryptogram == paste.cryptogram) << paste.what;
        }
    }
}

TEST(PastedKeyTest, TakesTheLongestKeyOfAGrid) {
    // 20 lines of 20 digits: after five lines the 100 digits are a key of N = 5
    // too, but the grid is one of N = 10.
    std::u16string grid;
    // Rows of ones and zeros alternate, so a digit lost or moved at a row's end would show.
    for (int row = 0; row < 20; ++row) {
        grid += std::u16string(20, row % 2 == 0 ? u'1' : u'0') + u"\n";
    }
    const std::optional<PastedKey> read = ReadPastedKey(grid + u"SECRET\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->key.size(), 400u);
    // Digits 18 and 19 end the first row and 20 and 21 begin the second, so "1100" shows the rows
    // joined without their line break.
    EXPECT_EQ(read->key.substr(18, 4), u"1100");
    EXPECT_TRUE(read->cryptogram == u"SECRET");
}

TEST(PastedKeyTest, TheRefusalNamesTheCause) {
    const std::optional<PastedKey> read = ReadPastedKey(u"0110100100101100\nABCDEFGHIJKLMNOP\n");
    ASSERT_TRUE(read.has_value());
    // The field's length is 16 digits, a line break, 16 letters and a line break: 34.
    EXPECT_EQ(Words(PastedKeyRefusal(*read, 34), InterfaceLanguage::kRussian),
              "Ошибка! Ключ криптограммы неверной длины (34).\rВ поле ключа вставлены ключ из 16 "
              "цифр и после него криптограмма (16 знаков)");
    EXPECT_EQ(Words(PastedKeyCommand(*read), InterfaceLanguage::kEnglish),
              "Put the key and the cryptogram into their fields");
    const std::optional<PastedKey> spaced = ReadPastedKey(u"01101001 00101100");
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(Words(PastedKeyRefusal(*spaced, 17), InterfaceLanguage::kEnglish),
              "Error! The cryptogram key has a wrong length (17).\rThe key's digits have spaces "
              "between them: without them it is a key of 16 digits");
}

}  // namespace
}  // namespace zilmarin
