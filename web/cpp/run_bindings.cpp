// What the page calls in the run module: the two runs and the grille's rule
// they play, the checks before them, text files opened and saved, and the
// stencil's sheet drawn from the key.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/final_line_break.h"
#include "common/interface_language.h"
#include "common/key_file.h"
#include "common/paper/stencil_sheet.h"
#include "common/rule_words.h"
#include "common/utf8.h"
#include "engine/grille_engine.h"
#include "engine/stencil_board.h"
#include "grille/convention.h"
#include "grille/input_checks.h"
#include "grille/key_format.h"
#include "grille/key_forms.h"
#include "grille/key_size.h"
#include "web/cpp/page_codes.h"
#include "web/cpp/text_io.h"
#include "web/cpp/web_run_window.h"

namespace {

struct Program {
    explicit Program(std::uint64_t seed) : window(seed), engine(window) {}
    zilmarin::web::WebRunWindow window;
    zilmarin::GrilleEngine engine;
};
std::unique_ptr<Program> program;

// The boards a break keeps to put back: before its search drew on the board,
// and before its result went into the fields.
std::array<zilmarin::Board, 2> kept_boards;

zilmarin::InterfaceLanguage LanguageOf(int english) {
    return english != 0 ? zilmarin::InterfaceLanguage::kEnglish
                        : zilmarin::InterfaceLanguage::kRussian;
}

std::u16string Text(const zilmarin::PhraseLine& line, int english) {
    return zilmarin::DecodeUtf8(zilmarin::Words(line, LanguageOf(english))).text;
}

// Digits of a square key of any side, as a found key is drawn.
std::optional<zilmarin::Stencil> SquareKey(std::u16string_view text) {
    zilmarin::KeyFormReading reading = zilmarin::ReadKeyForms(text);
    if (reading.form != zilmarin::KeyForm::kDigits) {
        return std::nullopt;
    }
    return std::move(reading.stencil);
}

// The key field's stencil under the page's rule: the window's own takes 4N²
// digits as the window reads them, another any square of digits. Nothing, and
// why, when the text is no such key.
std::optional<zilmarin::Stencil> RuleKey(std::u16string_view text,
                                         zilmarin::InputRefusal& refusal) {
    if (text.empty()) {
        refusal = zilmarin::InputRefusal::kKeyEmpty;
        return std::nullopt;
    }
    if (program->window.Rule().IsWindows()) {
        const zilmarin::KeyReading reading = zilmarin::ParseKey(text);
        if (reading.stencil) {
            return *reading.stencil;
        }
        refusal = zilmarin::InputRefusal::kKeyWrongLength;
        return std::nullopt;
    }
    std::optional<zilmarin::Stencil> key = SquareKey(text);
    if (!key) {
        refusal = zilmarin::InputRefusal::kKeyNotSquare;
    }
    return key;
}

}  // namespace

extern "C" {

// Seeds the random source once, as the program does at its start.
EMSCRIPTEN_KEEPALIVE void zl_start(std::uint32_t seed_high, std::uint32_t seed_low) {
    program = std::make_unique<Program>((std::uint64_t{seed_high} << 32) | seed_low);
}

// The page's language (1: English), which chooses the fill of a short text.
EMSCRIPTEN_KEEPALIVE void zl_set_language(int english) {
    program->engine.SetFillerAlphabet(zilmarin::FillerAlphabetOf(LanguageOf(english)));
}

// The rule chosen in the page's dialog; the page hears of it as of a rule
// that a decryption's key sets.
EMSCRIPTEN_KEEPALIVE void zl_set_rule(int counter_clockwise, int backwards, int odd_side,
                                      int centre_letter) {
    program->window.SetRule(
        {counter_clockwise != 0 ? zilmarin::TurnDirection::kCounterClockwise
                                : zilmarin::TurnDirection::kClockwise,
         backwards != 0, odd_side != 0,
         centre_letter != 0 ? zilmarin::CentreCell::kLastCharacter : zilmarin::CentreCell::kEmpty});
}

// The rule at the size the slider has, in the page's language (1: English);
// nothing for the window's own.
EMSCRIPTEN_KEEPALIVE void zl_rule_summary(int english) {
    const zilmarin::GrilleRule rule = program->window.Rule();
    zilmarin::web::SetResult(
        rule.IsWindows()
            ? std::u16string{}
            : Text(zilmarin::ConventionLine(rule.ForSize(program->window.TableWidth())), english));
}

// Characters of one block of the rule at the slider's size: what the source
// field takes, as in the window.
EMSCRIPTEN_KEEPALIVE int zl_block_length() {
    return static_cast<int>(
        zilmarin::BlockLength(program->window.Rule().ForSize(program->window.TableWidth())));
}

// zilmarin::InputRefusal as a number (0: none), under the page's rule.
EMSCRIPTEN_KEEPALIVE int zl_check_encrypt(const std::uint16_t* source, int length) {
    return static_cast<int>(zilmarin::CheckEncryptInput(zilmarin::web::FromPage(source, length),
                                                        program->window.Rule(),
                                                        program->window.TableWidth()));
}
EMSCRIPTEN_KEEPALIVE int zl_check_decrypt(const std::uint16_t* key, int key_length,
                                          const std::uint16_t* cryptogram, int cryptogram_length) {
    return static_cast<int>(zilmarin::CheckDecryptInput(
        zilmarin::web::FromPage(key, key_length),
        zilmarin::web::FromPage(cryptogram, cryptogram_length), program->window.Rule()));
}

// The words of a refusal that only a rule other than the window's gives
// (result), in the page's language; nothing for the others, which the page
// words as the window does.
EMSCRIPTEN_KEEPALIVE void zl_rule_refusal(int refusal, int key_length, int cryptogram_length,
                                          int english) {
    const std::optional<zilmarin::PhraseLine> line = zilmarin::RuleRefusalLine(
        static_cast<zilmarin::InputRefusal>(refusal), static_cast<std::size_t>(key_length),
        static_cast<std::size_t>(cryptogram_length), program->window.Rule(),
        program->window.TableWidth());
    zilmarin::web::SetResult(line ? Text(*line, english) : std::u16string{});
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
// source field. Returns what the bytes hold (OpenedFile): no UTF-8, the result
// the offset of the first bad byte; a key file, its result the key's digits, a
// line feed and the cryptogram; a text, its result the text without its final
// line break. A key file sets the rule it says; a key of an odd side that says
// none turns the page's rule odd.
EMSCRIPTEN_KEEPALIVE int zl_open_text(const char* bytes, int length) {
    const std::string_view file(bytes, length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::string_view text = zilmarin::WithoutByteOrderMark(file);
    zilmarin::Utf8Decoding decoded = zilmarin::DecodeUtf8(text);
    if (decoded.bad_byte_offset) {
        // The offset counts from the file's first byte, the mark included.
        const std::string offset =
            std::to_string(*decoded.bad_byte_offset + (file.size() - text.size()));
        zilmarin::web::SetResult(std::u16string(offset.begin(), offset.end()));
        return static_cast<int>(zilmarin::web::OpenedFile::kNotUtf8);
    }
    const zilmarin::KeyFileReading reading = zilmarin::ReadKeyFileText(decoded.text);
    const bool odd = reading.grille && reading.grille->side % 2 != 0 &&
                     reading.grille->side / 2 >= zilmarin::kMinGrilleSize;
    if (reading.stencil || odd) {
        std::optional<zilmarin::GrilleRule> rule = reading.rule;
        if (odd && !rule) {
            rule = program->window.Rule();
            rule->odd_side = true;
        }
        if (rule) {
            program->window.SetRule(*rule);
        }
        zilmarin::web::SetResult(
            zilmarin::KeyFormText(*reading.grille, zilmarin::KeyLayout::kDigits) + u'\n' +
            reading.cryptogram.value_or(u""));
        return static_cast<int>(zilmarin::web::OpenedFile::kKeyFile);
    }
    zilmarin::web::SetResult(std::u16string(zilmarin::WithoutFinalLineBreak(decoded.text)));
    return static_cast<int>(zilmarin::web::OpenedFile::kText);
}

// The bytes that saving writes: the page's rule when it is not the window's,
// the key, then the cryptogram, a line each, in UTF-8. Read them with
// zl_bytes_data / zl_bytes_length.
EMSCRIPTEN_KEEPALIVE void zl_key_file_bytes(const std::uint16_t* key, int key_length,
                                            const std::uint16_t* cryptogram,
                                            int cryptogram_length) {
    zilmarin::web::SetBytes(zilmarin::EncodeUtf8(zilmarin::KeyFileText(
        zilmarin::web::FromPage(key, key_length),
        zilmarin::web::FromPage(cryptogram, cryptogram_length), program->window.Rule())));
}

// Keeps the board as it is in place `slot` (0 or 1), for zl_put_board_back.
EMSCRIPTEN_KEEPALIVE void zl_keep_board(int slot) {
    kept_boards.at(static_cast<std::size_t>(slot)) = program->window.TableBlock();
}

// Puts back the board kept in `slot`, its side included, and sends the page
// what differs (the kept board's revision lies behind the one sent, so all
// of it): the board a later run starts from is the one the page shows.
EMSCRIPTEN_KEEPALIVE void zl_put_board_back(int slot) {
    program->window.TableBlock() = kept_boards.at(static_cast<std::size_t>(slot));
    program->window.SendChanges();
}

// Puts the key's stencil on the board, any side, as a found key is put into
// the window.
EMSCRIPTEN_KEEPALIVE void zl_put_stencil(const std::uint16_t* key, int length) {
    const std::optional<zilmarin::Stencil> stencil =
        SquareKey(zilmarin::web::FromPage(key, length));
    if (!stencil) {
        return;
    }
    zilmarin::DrawStencil(program->window.TableBlock(),
                          zilmarin::KeyFormText(*stencil, zilmarin::KeyLayout::kDigits));
    program->window.SendChanges();
}

// The key field's holes under the page's rule, "1" and "0" row by row (result).
// Returns 0, or the zilmarin::InputRefusal that the text is no key for.
EMSCRIPTEN_KEEPALIVE int zl_stencil_digits(const std::uint16_t* key, int length) {
    zilmarin::InputRefusal refusal = zilmarin::InputRefusal::kNone;
    const std::optional<zilmarin::Stencil> stencil =
        RuleKey(zilmarin::web::FromPage(key, length), refusal);
    zilmarin::web::SetResult(stencil ? zilmarin::KeyFormText(*stencil, zilmarin::KeyLayout::kDigits)
                                     : u"");
    return static_cast<int>(refusal);
}

// The key's stencil sheet as the window exports it, one SVG picture of both
// pages at the default cell, turned as the page's rule turns it, in the page's
// language (1: English); its UTF-8 bytes, nothing when the text is no key.
EMSCRIPTEN_KEEPALIVE void zl_stencil_sheet_svg(const std::uint16_t* key, int length, int english) {
    zilmarin::InputRefusal refusal = zilmarin::InputRefusal::kNone;
    const std::optional<zilmarin::Stencil> stencil =
        RuleKey(zilmarin::web::FromPage(key, length), refusal);
    if (!stencil) {
        zilmarin::web::SetBytes({});
        return;
    }
    zilmarin::web::SetBytes(zilmarin::paper::StencilSheetSvg(
        *stencil, program->window.Rule().turn, zilmarin::paper::StencilSheet::kDefaultCellMm,
        LanguageOf(english)));
}

}  // extern "C"
