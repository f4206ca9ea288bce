// Feeds any bytes to the command line's readers: the UTF-8 reader, the key
// reader and the key file's split into key and cryptogram; to the quoting rule
// of every message; and, as a named pipe and as a file that changes while it
// is read, to the reader of files.
#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "cli/key_input.h"
#include "common/quoting.h"
#include "common/utf8.h"
#include "fuzz/odd_files.h"
#include "grille/key_format.h"
#include "grille/key_forms.h"

namespace {
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}
// The same reading done with the UTF-8 library: strict UTF-8, where a lone
// surrogate half (ED A0..BF 80..BF) is taken as its code unit.
zilmarin::Utf8Decoding ReferenceDecode(std::string_view bytes) {
    zilmarin::Utf8Decoding result;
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
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        if (at + 2 >= bytes.size() || byte(0) != 0xED || (byte(1) & 0xE0) != 0xA0 ||
            (byte(2) & 0xC0) != 0x80) {
            result.bad_byte_offset = at;
            result.text.clear();
            return result;
        }
        result.text += static_cast<char16_t>(0xD000 | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
        at += 3;
    }
    return result;
}
// A quote reads as UTF-8 with nothing in it that acts or cannot show, is
// bounded, and is the text itself when that is short and shows as it is.
void CheckQuoting(std::string_view bytes, const zilmarin::Utf8Decoding& decoded) {
    using namespace zilmarin;
    for (const std::string& quoted : {QuotedBytes(bytes), SafeLine(bytes)}) {
        const Utf8Decoding shown = DecodeUtf8(quoted);
        Require(!shown.bad_byte_offset);
        for (std::size_t i = 0; i < shown.text.size(); ++i) {
            const char16_t unit = shown.text[i];
            Require(!ActsRatherThanShows(unit));
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                Require(i + 1 < shown.text.size() && shown.text[i + 1] >= 0xDC00 &&
                        shown.text[i + 1] <= 0xDFFF);
                ++i;
            } else {
                Require(unit < 0xDC00 || unit > 0xDFFF);
            }
        }
    }
    // Each unit shows as six at most ("\u202E").
    Require(DecodeUtf8(QuotedBytes(bytes)).text.size() <= 6 * kWholeQuote);
    const bool shows_as_it_is =
        !decoded.bad_byte_offset && QuotedUnits(decoded.text) == decoded.text;
    if (shows_as_it_is) {
        Require(SafeLine(bytes) == bytes);
        if (decoded.text.size() <= kWholeQuote) {
            Require(QuotedBytes(bytes) == bytes);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zilmarin::fuzzing::CheckOddFiles(bytes);
    const zilmarin::Utf8Decoding decoded = zilmarin::DecodeUtf8(bytes);
    const zilmarin::Utf8Decoding reference = ReferenceDecode(bytes);
    Require(decoded.bad_byte_offset == reference.bad_byte_offset && decoded.text == reference.text);
    CheckQuoting(bytes, decoded);
    if (decoded.bad_byte_offset) {
        Require(*decoded.bad_byte_offset < size);
        return 0;
    }
    // Whatever reads, writes back and reads again as the same code units.
    const zilmarin::Utf8Decoding again = zilmarin::DecodeUtf8(zilmarin::EncodeUtf8(decoded.text));
    Require(!again.bad_byte_offset && again.text == decoded.text);

    const zilmarin::cli::KeyInput key = zilmarin::cli::ParseKeyText(decoded.text);
    Require(key.grille.has_value() != key.failure.has_value());
    if (key.grille) {
        // A key of any form writes in every form and reads back the same; the
        // window's sizes read as the window reads them.
        using zilmarin::KeyLayout;
        const auto holes = std::count(key.grille->holes.begin(), key.grille->holes.end(), 1);
        const auto cells = static_cast<long>(key.grille->holes.size());
        for (const KeyLayout layout : {KeyLayout::kDigits, KeyLayout::kGrid, KeyLayout::kDrawing,
                                       KeyLayout::kPositions, KeyLayout::kNumbers}) {
            // No list names no hole; a drawing with as many covered cells as the
            // side has holes reads the other way round.
            if ((layout >= KeyLayout::kPositions && holes == 0) ||
                (layout == KeyLayout::kDrawing &&
                 cells - holes == zilmarin::HoleCount(key.grille->side))) {
                continue;
            }
            const std::u16string written = zilmarin::KeyFormText(*key.grille, layout);
            // A list of hole numbers made of nothing but 0 and 1 ("10 11") is
            // also a key of digits, and the reader takes digits where both fit.
            if (layout == KeyLayout::kNumbers &&
                written.find_first_not_of(u"01 \t\r\n") == std::u16string::npos) {
                continue;
            }
            const zilmarin::KeyFormReading again = zilmarin::ReadKeyForms(
                written, layout >= KeyLayout::kPositions ? key.grille->side : 0);
            Require(again.stencil == key.grille);
        }
        if (key.grille->side >= 4 && key.grille->side % 2 == 0) {
            Require(zilmarin::ParseKey(zilmarin::KeyText(*key.stencil)).stencil == key.stencil);
        }
    }
    const zilmarin::cli::KeyInput file = zilmarin::cli::SplitKeyFile(decoded.text, "fuzz");
    Require(file.grille.has_value() != file.failure.has_value());
    if (file.cryptogram) {
        Require(!file.cryptogram->empty() && file.cryptogram->size() < decoded.text.size());
    }
    return 0;
}
