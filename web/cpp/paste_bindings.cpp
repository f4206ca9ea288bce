// What the page asks of the core about texts pasted into its fields: a key
// pasted with its line breaks, spaces or cryptogram, and a source cut by the
// field's limit, in the words every face says them in.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "common/pasted_key.h"
#include "common/phrases.h"
#include "common/utf8.h"
#include "grille/key_size.h"
#include "web/cpp/text_io.h"

namespace {

std::u16string Text(const zilmarin::PhraseLine& line, int english) {
    return zilmarin::DecodeUtf8(zilmarin::Words(line, english != 0
                                                          ? zilmarin::InterfaceLanguage::kEnglish
                                                          : zilmarin::InterfaceLanguage::kRussian))
        .text;
}

}  // namespace

extern "C" {

// The key field's text read as a pasted key (common/pasted_key.h). Returns -1
// when it is none, else its cause as a number (PastedKey::Cause); the result
// is then the refusal, the command's words, the key's digits and the
// cryptogram, separated by U+0000 (the cryptogram last, whatever it holds).
EMSCRIPTEN_KEEPALIVE int zl_pasted_key(const std::uint16_t* key, int length, int english) {
    const std::optional<zilmarin::PastedKey> pasted =
        zilmarin::ReadPastedKey(zilmarin::web::FromPage(key, length));
    if (!pasted) {
        zilmarin::web::SetResult({});
        return -1;
    }
    std::u16string result =
        Text(zilmarin::PastedKeyRefusal(*pasted, static_cast<std::size_t>(length)), english);
    result += u'\0';
    result += Text(zilmarin::PastedKeyCommand(*pasted), english);
    result += u'\0';
    result += pasted->key;
    result += u'\0';
    result += pasted->cryptogram;
    zilmarin::web::SetResult(std::move(result));
    return static_cast<int>(pasted->cause);
}

// The words under the source field when a paste of `pasted` characters was cut
// to `taken` at the slider's N (result).
EMSCRIPTEN_KEEPALIVE void zl_source_cut_words(int pasted, int taken, int size, int english) {
    const zilmarin::Phrase phrase = size >= zilmarin::kMaxGrilleSize
                                        ? zilmarin::Phrase::kSourceCutLargest
                                        : zilmarin::Phrase::kSourceCut;
    zilmarin::web::SetResult(Text({phrase,
                                   {static_cast<long long>(pasted), static_cast<long long>(taken),
                                    static_cast<long long>(size)}},
                                  english));
}

}  // extern "C"
