// What the page calls in the run module: the two runs, the checks before them,
// text files opened and saved, and the stencil's sheet drawn from the key.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/final_line_break.h"
#include "common/key_file.h"
#include "common/paper/stencil_sheet.h"
#include "common/utf8.h"
#include "engine/grille_engine.h"
#include "engine/stencil_board.h"
#include "grille/convention.h"
#include "grille/input_checks.h"
#include "grille/key_format.h"
#include "web/cpp/text_io.h"
#include "web/cpp/web_run_window.h"

namespace {

struct Program {
    explicit Program(std::uint64_t seed) : window(seed), engine(window) {}
    zilmarin::web::WebRunWindow window;
    zilmarin::GrilleEngine engine;
};
std::unique_ptr<Program> program;

// A key as digits, row by row: the stencil's holes as "1", or nothing when the
// text is no key of 4N² digits.
std::u16string StencilDigits(std::u16string_view text) {
    const zilmarin::KeyReading reading = zilmarin::ParseKey(text);
    return reading.stencil ? zilmarin::KeyText(*reading.stencil) : std::u16string{};
}

}  // namespace

extern "C" {

// Seeds the random source once, as the program does at its start.
EMSCRIPTEN_KEEPALIVE void zl_start(std::uint32_t seed_high, std::uint32_t seed_low) {
    program = std::make_unique<Program>((std::uint64_t{seed_high} << 32) | seed_low);
}

// zilmarin::InputRefusal as a number (0: none).
EMSCRIPTEN_KEEPALIVE int zl_check_encrypt(const std::uint16_t* source, int length) {
    return static_cast<int>(zilmarin::CheckEncryptInput(zilmarin::web::FromPage(source, length)));
}
EMSCRIPTEN_KEEPALIVE int zl_check_decrypt(const std::uint16_t* key, int key_length,
                                          const std::uint16_t* cryptogram, int cryptogram_length) {
    return static_cast<int>(
        zilmarin::CheckDecryptInput(zilmarin::web::FromPage(key, key_length),
                                    zilmarin::web::FromPage(cryptogram, cryptogram_length)));
}

EMSCRIPTEN_KEEPALIVE void zl_encrypt() {
    program->window.StartRun();
    program->engine.EncryptText();
    program->window.SendChanges();
}
EMSCRIPTEN_KEEPALIVE void zl_decrypt() {
    program->window.StartRun();
    program->engine.DecryptText();
    program->window.SendChanges();
}

// The size slider's handler: the idle board shows N × N cells.
EMSCRIPTEN_KEEPALIVE void zl_show_size(int size) {
    program->window.ShowSize(size);
}

// Opens a text file's bytes as the window does: UTF-8 (a byte order mark
// skipped); a key file fills the key and cryptogram fields, any other text the
// source field. Returns -1 for bytes that are no UTF-8 (result: the offset of
// the first bad byte); 1 for a key file, its
// result the key's digits, a line feed and the cryptogram; 0 for a text, its
// result the text without its final line break.
EMSCRIPTEN_KEEPALIVE int zl_open_text(const char* bytes, int length) {
    const std::string_view file(bytes, length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::string_view text = zilmarin::WithoutByteOrderMark(file);
    zilmarin::Utf8Decoding decoded = zilmarin::DecodeUtf8(text);
    if (decoded.bad_byte_offset) {
        // The offset counts from the file's first byte, the mark included.
        const std::string offset =
            std::to_string(*decoded.bad_byte_offset + (file.size() - text.size()));
        zilmarin::web::SetResult(std::u16string(offset.begin(), offset.end()));
        return -1;
    }
    const zilmarin::KeyFileReading reading = zilmarin::ReadKeyFileText(decoded.text);
    if (reading.stencil) {
        zilmarin::web::SetResult(zilmarin::KeyText(*reading.stencil) + u'\n' +
                                 reading.cryptogram.value_or(u""));
        return 1;
    }
    zilmarin::web::SetResult(std::u16string(zilmarin::WithoutFinalLineBreak(decoded.text)));
    return 0;
}

// The bytes that saving writes: the key, then the cryptogram, a line each, in
// UTF-8. Read them with zl_bytes_data / zl_bytes_length.
EMSCRIPTEN_KEEPALIVE void zl_key_file_bytes(const std::uint16_t* key, int key_length,
                                            const std::uint16_t* cryptogram,
                                            int cryptogram_length) {
    zilmarin::web::SetBytes(zilmarin::EncodeUtf8(
        zilmarin::KeyFileText(zilmarin::web::FromPage(key, key_length),
                              zilmarin::web::FromPage(cryptogram, cryptogram_length))));
}

// Puts the key's stencil on the board, as a found key is put into the window.
EMSCRIPTEN_KEEPALIVE void zl_put_stencil(const std::uint16_t* key, int length) {
    const std::u16string digits = StencilDigits(zilmarin::web::FromPage(key, length));
    if (digits.empty()) {
        return;
    }
    zilmarin::DrawStencil(program->window.TableBlock(), digits);
    program->window.SendChanges();
}

// The key's holes, "1" and "0" row by row, or nothing when it is no key.
EMSCRIPTEN_KEEPALIVE void zl_stencil_digits(const std::uint16_t* key, int length) {
    zilmarin::web::SetResult(StencilDigits(zilmarin::web::FromPage(key, length)));
}

// The key's stencil sheet as the window exports it, one SVG picture of both
// pages at the default cell, in the page's language (1: English); its UTF-8
// bytes, nothing when the text is no key.
EMSCRIPTEN_KEEPALIVE void zl_stencil_sheet_svg(const std::uint16_t* key, int length, int english) {
    const zilmarin::KeyReading reading = zilmarin::ParseKey(zilmarin::web::FromPage(key, length));
    if (!reading.stencil) {
        zilmarin::web::SetBytes({});
        return;
    }
    zilmarin::web::SetBytes(zilmarin::paper::StencilSheetSvg(
        zilmarin::SquareOf(*reading.stencil), zilmarin::TurnDirection::kClockwise,
        zilmarin::paper::StencilSheet::kDefaultCellMm,
        english != 0 ? zilmarin::InterfaceLanguage::kEnglish
                     : zilmarin::InterfaceLanguage::kRussian));
}

}  // extern "C"
