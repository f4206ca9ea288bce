/*
 * Takes apart the text of a key field that was refused for its length, and words what was found.
 * ReadPastedKey reads lines from the top while they hold only digits and white space, remembers
 * the longest run of digits that makes an accepted size, and sorts what follows into a cause.
 * PastedKeyRefusal and PastedKeyCommand then turn that result into the sentence shown and the
 * command offered.
 */
#include "common/pasted_key.h"

#include <algorithm>

#include "common/final_line_break.h"
#include "grille/key_format.h"
#include "grille/key_size.h"

namespace zilmarin {

namespace {

bool IsLineBreak(char16_t ch) {
    return ch == u'\r' || ch == u'\n' || ch == u'\u2028' || ch == u'\u2029';
}

// Where the line that starts at `start` ends, and where the next one starts.
std::pair<std::size_t, std::size_t> LineAt(std::u16string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) {
        ++end;
    }
    std::size_t next = end;
    if (next < text.size()) {
        // A CR and LF pair counts as one break: in 01, CR, LF, 10 the first line ends at 2 and the
        // next starts at 4. At the end of the text both are its size.
        next += (text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n') ? 2 : 1;
    }
    return {end, next};
}

// An empty line passes too, so blank lines between the rows do not stop the reading.
bool IsKeyLine(std::u16string_view line) {
    return std::all_of(line.begin(), line.end(), [](char16_t ch) {
        return ch == u'0' || ch == u'1' || (IsKeyWhiteSpace(ch) && !IsLineBreak(ch));
    });
}

}  // namespace

std::optional<PastedKey> ReadPastedKey(std::u16string_view text) {
    std::u16string digits;
    std::optional<std::size_t> key_end;  // where the text after the longest key starts
    std::size_t key_digits = 0;
    bool spaces = false;
    bool spaces_in_key = false;
    // A 20 × 20 grid holds 100 digits after its fifth line: the longest key
    // in the lines of digits is the one meant.
    for (std::size_t start = 0; start < text.size();) {
        const auto [end, next] = LineAt(text, start);
        const std::u16string_view line = text.substr(start, end - start);
        if (!IsKeyLine(line)) {
            break;
        }
        for (const char16_t ch : line) {
            if (ch == u'0' || ch == u'1') {
                digits += ch;
            } else {
                spaces = true;
            }
        }
        // Each longer accepted count replaces the one before. The three values are stored
        // together, so digits or spaces on lines after the key's last one are not taken as part of
        // it.
        if (!line.empty() && AcceptedGrilleSize(digits.size())) {
            key_end = next;
            key_digits = digits.size();
            spaces_in_key = spaces;
        }
        start = next;
    }
    if (!key_end) {
        return std::nullopt;
    }
    PastedKey pasted;
    pasted.key = digits.substr(0, key_digits);
    const std::u16string_view rest = WithoutFinalLineBreak(text.substr(*key_end));
    const bool rest_blank = std::all_of(rest.begin(), rest.end(), IsKeyWhiteSpace);
    // Text after the key decides the cause alone, even when the key itself holds spaces or line
    // breaks.
    if (!rest_blank) {
        pasted.cause = PastedKey::Cause::kCryptogramAfterKey;
        pasted.cryptogram = std::u16string(rest);
        return pasted;
    }
    // This includes the break that ends the key's last line, so a key with nothing but a final
    // line break is kLineBreaks.
    const std::u16string_view key_text = text.substr(0, *key_end);
    const bool breaks = std::any_of(key_text.begin(), key_text.end(), IsLineBreak);
    if (spaces_in_key) {
        pasted.cause = breaks ? PastedKey::Cause::kSpacesAndLineBreaks : PastedKey::Cause::kSpaces;
    } else if (breaks) {
        pasted.cause = PastedKey::Cause::kLineBreaks;
    } else {
        return std::nullopt;  // the key as it is, followed by blank lines only
    }
    return pasted;
}

// Four rows of four digits without a final break give a field length of 19 and a key of 16. Only
// kCryptogramAfterKey adds a third number.
PhraseLine PastedKeyRefusal(const PastedKey& pasted, std::size_t field_length) {
    const auto number = [](std::size_t value) { return static_cast<long long>(value); };
    switch (pasted.cause) {
        case PastedKey::Cause::kLineBreaks:
            return {Phrase::kRefuseKeyLineBreaks,
                    {number(field_length), number(pasted.key.size())}};
        case PastedKey::Cause::kSpaces:
            return {Phrase::kRefuseKeySpaces, {number(field_length), number(pasted.key.size())}};
        case PastedKey::Cause::kSpacesAndLineBreaks:
            return {Phrase::kRefuseKeySpacesAndLineBreaks,
                    {number(field_length), number(pasted.key.size())}};
        case PastedKey::Cause::kCryptogramAfterKey:
            break;
    }
    return {Phrase::kRefuseKeyThenCryptogram,
            {number(field_length), number(pasted.key.size()), number(pasted.cryptogram.size())}};
}

PhraseLine PastedKeyCommand(const PastedKey& pasted) {
    return {pasted.cause == PastedKey::Cause::kCryptogramAfterKey ? Phrase::kTakeKeyAndCryptogram
                                                                  : Phrase::kTakeKeyDigits,
            {}};
}

}  // namespace zilmarin
