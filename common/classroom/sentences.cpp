/*
 * Turns UTF-8 bytes into a list of sentences, and decides which texts can be sentences at all. The
 * built-in lists are split and trimmed without further tests, while a teacher's file is tested
 * line by line and the first bad line refuses the whole file. Two tests do that work: IsNoText
 * finds damage, and FirstNotInOneCell finds characters that are sound but do not fit a cell.
 * IsSentenceText joins both for text that should already be in its final form.
 */
#include "common/classroom/sentences.h"

#include <algorithm>

#include "common/classroom/built_in_sentences.h"
#include "common/classroom/built_in_sentences_en.h"
#include "common/unicode_text.h"
#include "common/utf8.h"

namespace zilmarin::classroom {

namespace {
// A lone surrogate half is the codec's way of keeping half a character of a
// cryptogram, and a control character would act on a terminal or a printer
// rather than show: in a sentence either is a damaged file.
bool IsNoText(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)) {
            return true;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                return true;
            }
            // The low half was tested together with its high half. Without this step the next turn
            // would take it for a lone one.
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

// The result is a view into the caller's text and must not outlive it. A line of blanks alone
// comes back empty, and the CR is cut here because lines are split at LF only.
std::u16string_view Trimmed(std::u16string_view line) {
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && blank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

// Lines as the program's own files hold them; the built-in ones are known good.
std::vector<std::u16string> Lines(std::string_view bytes) {
    std::vector<std::u16string> lines;
    const std::u16string text = DecodeUtf8(bytes).text;
    std::size_t start = 0;
    // With "a\n" the starts are 0 and 2: the second gives an empty last line, which is dropped,
    // and then start is 3 and the loop ends. The step past the end is also what stops a text
    // without a final newline.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        if (const auto line = Trimmed(std::u16string_view(text).substr(start, end - start));
            !line.empty()) {
            lines.emplace_back(line);
        }
        start = end + 1;
    }
    return lines;
}
}  // namespace

std::optional<char32_t> FirstNotInOneCell(std::u16string_view sentence) {
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char16_t unit = sentence[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < sentence.size() &&
            sentence[i + 1] >= 0xDC00 && sentence[i + 1] <= 0xDFFF) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, so a refusal can name
            // the whole character instead of half of it.
            return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (sentence[i + 1] - 0xDC00);
        }
        if (ClassOf(unit) != CharacterClass::kWritten) {
            return unit;
        }
    }
    return std::nullopt;
}

bool IsSentenceText(std::u16string_view sentence) {
    // Compares with the composed form and changes nothing. An empty text passes, so a caller that
    // needs a sentence tests for that itself.
    return !IsNoText(sentence) && !FirstNotInOneCell(sentence) &&
           ComposedText(sentence) == sentence;
}

const std::vector<std::u16string>& BuiltInSentences(bool english) {
    // Both lists are decoded once, on the first call for either language, and the references
    // returned stay good while the program runs.
    static const std::vector<std::u16string> russian = Lines(embedded::russian_sentences);
    static const std::vector<std::u16string> english_ones = Lines(embedded::english_sentences);
    return english ? english_ones : russian;
}

std::variant<std::vector<std::u16string>, SentenceFileProblem> ReadSentences(
    std::string_view bytes) {
    const std::string_view text = WithoutByteOrderMark(bytes);
    std::vector<std::u16string> sentences;
    std::size_t line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Blank lines are counted too, so the number in a problem is the one a text editor shows.
        ++line_number;
        // Decoding each line by itself ties a bad byte to its line. Splitting the bytes first is
        // sound, as no multi-byte UTF-8 character contains the byte of a newline.
        const Utf8Decoding decoded = DecodeUtf8(text.substr(start, end - start));
        if (decoded.bad_byte_offset) {
            return SentenceFileProblem{SentenceFileProblem::Kind::kNotText, line_number};
        }
        std::u16string sentence(Trimmed(decoded.text));
        // Has to come before IsNoText, which would refuse a tab as a control character.
        std::replace(sentence.begin(), sentence.end(), u'\t', u' ');
        if (IsNoText(sentence)) {
            return SentenceFileProblem{SentenceFileProblem::Kind::kNotText, line_number};
        }
        // Has to come before the cell test: "e" followed by U+0301 becomes the single U+00E9 here,
        // while the mark left alone would be refused.
        sentence = ComposedText(sentence);
        if (const auto character = FirstNotInOneCell(sentence)) {
            return SentenceFileProblem{SentenceFileProblem::Kind::kNotOneCell, line_number,
                                       *character};
        }
        if (!sentence.empty()) {
            sentences.push_back(std::move(sentence));
        }
        start = end + 1;
    }
    if (sentences.empty()) {
        return SentenceFileProblem{SentenceFileProblem::Kind::kEmpty, 0};
    }
    return sentences;
}

}  // namespace zilmarin::classroom
