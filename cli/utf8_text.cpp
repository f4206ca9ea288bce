#include "cli/utf8_text.h"

#include <utf8.h>

#include <iterator>

namespace zilmarin::cli {

namespace {
bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xE000;
}
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// The three bytes ED A0..BF 80..BF: a surrogate half on its own.
bool IsEncodedSurrogate(std::string_view bytes, std::size_t at) {
    return at + 2 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xED &&
           (static_cast<unsigned char>(bytes[at + 1]) & 0xE0) == 0xA0 &&
           (static_cast<unsigned char>(bytes[at + 2]) & 0xC0) == 0x80;
}
}  // namespace

Utf8Decoding DecodeUtf8(std::string_view bytes) {
    Utf8Decoding result;
    result.text.reserve(bytes.size());
    auto out = std::back_inserter(result.text);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        const auto invalid = utf8::find_invalid(rest.begin(), rest.end());
        utf8::unchecked::utf8to16(rest.begin(), invalid, out);
        at += static_cast<std::size_t>(invalid - rest.begin());
        if (at == bytes.size()) {
            break;
        }
        if (!IsEncodedSurrogate(bytes, at)) {
            result.bad_byte_offset = at;
            result.text.clear();
            return result;
        }
        const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
        const auto b2 = static_cast<unsigned char>(bytes[at + 2]);
        result.text += static_cast<char16_t>(0xD000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
        at += 3;
    }
    return result;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    auto out = std::back_inserter(bytes);
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (!IsSurrogate(unit)) {
            continue;
        }
        if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            ++at;  // a whole pair: plain UTF-8
            continue;
        }
        utf8::unchecked::utf16to8(text.begin() + start, text.begin() + at, out);
        bytes += static_cast<char>(0xE0 | (unit >> 12));
        bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (unit & 0x3F));
        start = at + 1;
    }
    utf8::unchecked::utf16to8(text.begin() + start, text.end(), out);
    return bytes;
}

void DropFinalLineBreak(std::string& bytes) {
    if (bytes.ends_with("\r\n")) {
        bytes.resize(bytes.size() - 2);
    } else if (bytes.ends_with('\n')) {
        bytes.pop_back();
    }
}

}  // namespace zilmarin::cli
