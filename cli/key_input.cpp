#include "cli/key_input.h"

#include <sysexits.h>

#include "cli/messages.h"
#include "cli/utf8_text.h"
#include "grille/key_format.h"

namespace zilmarin::cli {

namespace {
bool IsBlank(std::u16string_view line) {
    return line.find_first_not_of(u" \t\r\f\v") == std::u16string_view::npos;
}

// The line that starts at `start`, without its line break, and where the next
// line starts.
std::pair<std::u16string_view, std::size_t> LineAt(std::u16string_view text, std::size_t start) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    return {text.substr(start, end - start), end == text.size() ? end : end + 1};
}

// What follows `start`, less one final line break, taken out of the text.
std::optional<std::u16string> Rest(std::u16string& text, std::size_t start) {
    if (start >= text.size()) {
        return std::nullopt;
    }
    std::u16string rest = std::move(text);
    rest.erase(0, start);
    if (rest.ends_with(u"\r\n")) {
        rest.resize(rest.size() - 2);
    } else if (rest.ends_with(u'\n')) {
        rest.pop_back();
    }
    return rest.empty() ? std::nullopt : std::optional(std::move(rest));
}
}  // namespace

KeyInput ParseKeyText(std::u16string_view text) {
    const KeyReading reading = ParseKey(text);
    if (reading.stencil) {
        return {reading.stencil, std::nullopt, std::nullopt};
    }
    const KeyProblem& problem = reading.problem;
    if (problem.kind == KeyProblem::Kind::kBadCharacter) {
        std::u16string character;
        if (problem.character > 0xFFFF) {
            character += static_cast<char16_t>(0xD800 + ((problem.character - 0x10000) >> 10));
            character += static_cast<char16_t>(0xDC00 + ((problem.character - 0x10000) & 0x3FF));
        } else {
            character += static_cast<char16_t>(problem.character);
        }
        return {std::nullopt, std::nullopt,
                Failure{EX_DATAERR,
                        messages::KeyBadCharacter(EncodeUtf8(character), problem.position)}};
    }
    return {std::nullopt, std::nullopt,
            Failure{EX_DATAERR, messages::KeyWrongLength(problem.digits)}};
}

KeyInput ReadKeyArgument(const std::string& key_text) {
    const Utf8Decoding decoded = DecodeUtf8(key_text);
    if (decoded.bad_byte_offset) {
        return {std::nullopt, std::nullopt,
                Failure{EX_DATAERR, messages::NotUtf8("--key", *decoded.bad_byte_offset)}};
    }
    return ParseKeyText(decoded.text);
}

KeyInput ReadKeyFile(const std::string& path) {
    ReadResult file = ReadInput(path);
    if (file.failure) {
        return {std::nullopt, std::nullopt, file.failure};
    }
    Utf8Decoding decoded = DecodeUtf8(file.bytes.View());
    file.bytes.Release();
    if (decoded.bad_byte_offset) {
        return {std::nullopt, std::nullopt,
                Failure{EX_DATAERR, messages::NotUtf8(path, *decoded.bad_byte_offset)}};
    }
    return SplitKeyFile(std::move(decoded.text), path);
}

KeyInput SplitKeyFile(std::u16string text, const std::string& path) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(LineAt(text, start).first)) {
        start = LineAt(text, start).second;
    }
    if (start >= text.size()) {
        return {std::nullopt, std::nullopt, Failure{EX_DATAERR, messages::KeyFileWithoutKey(path)}};
    }
    const auto [first_line, after_first] = LineAt(text, start);
    if (ParseKey(first_line).stencil) {
        KeyInput input = ParseKeyText(first_line);
        input.cryptogram = Rest(text, after_first);
        return input;
    }
    std::size_t end = start;
    while (end < text.size() && !IsBlank(LineAt(text, end).first)) {
        end = LineAt(text, end).second;
    }
    KeyInput input = ParseKeyText(text.substr(start, end - start));
    if (input.stencil) {
        std::size_t after_blank = end;
        if (after_blank < text.size()) {
            after_blank = LineAt(text, after_blank).second;
        }
        input.cryptogram = Rest(text, after_blank);
    }
    return input;
}

}  // namespace zilmarin::cli
