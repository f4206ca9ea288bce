// What the solver's worker calls: which models a cryptogram needs, the
// request checked as the window checks it, and the solve itself, with the
// product's defaults and the verdict in the words every front end gives it.
// Each call's answer is one JSON object, the news the worker passes on to the
// page as it is (web/src/solve_messages.ts names its fields).
#include <emscripten/emscripten.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include <nlohmann/json.hpp>
#include "analysis/solve.h"

#include "common/break_flow/break_flow.h"
#include "common/solve_words.h"
#include "common/utf8.h"
#include "grille/key_format.h"
#include "web/cpp/text_io.h"

// The worker's side of each call is in web/src/solve_worker.ts.
// clang-format off
EM_JS(int, zl_js_cancelled, (), { return Module.zlCancelled(); });
EM_JS(void, zl_js_progress, (const char16_t* text, int text_length, const char16_t* key,
                             int key_length, const char16_t* elapsed, int elapsed_length), {
    Module.zlProgress(Module.zlText(text, text_length), Module.zlText(key, key_length),
                      Module.zlText(elapsed, elapsed_length));
});
// clang-format on

namespace {

namespace analysis = zilmarin::analysis;
using zilmarin::InterfaceLanguage;

// The solve the page has asked about, between its check and its search.
std::optional<analysis::PreparedSolve> prepared;

int Length(const std::u16string& text) {
    return static_cast<int>(text.size());
}

InterfaceLanguage LanguageOf(int code) {
    return code == 1 ? InterfaceLanguage::kEnglish : InterfaceLanguage::kRussian;
}

std::u16string Text(const zilmarin::SolveLine& line, InterfaceLanguage language) {
    return zilmarin::DecodeUtf8(zilmarin::Words(line, language)).text;
}

std::u16string Lines(const std::vector<zilmarin::SolveLine>& lines, InterfaceLanguage language) {
    std::u16string text;
    for (const zilmarin::SolveLine& line : lines) {
        text += (text.empty() ? u"" : u"\n") + Text(line, language);
    }
    return text;
}

using Json = nlohmann::json;

std::string Utf8(std::u16string_view text) {
    return zilmarin::EncodeUtf8(text);
}

void Answer(const Json& news) {
    zilmarin::web::SetResult(zilmarin::DecodeUtf8(news.dump()).text);
}

void Refuse(const char* type, const analysis::SolveRefusal& refusal, InterfaceLanguage language) {
    Answer({{"type", type}, {"message", Utf8(Text(*zilmarin::RefusalLine(refusal), language))}});
}

Json RuleJson(const zilmarin::GrilleRule& rule) {
    return {{"counterClockwise", rule.turn == zilmarin::TurnDirection::kCounterClockwise},
            {"backwards", rule.backwards},
            {"oddSide", rule.odd_side},
            {"centreLetter", rule.centre == zilmarin::CentreCell::kLastCharacter}};
}

// The verdict as the page shows it, and the fields «Вставить в поля» fills.
Json VerdictJson(const zilmarin::BreakVerdict& verdict, std::u16string_view cryptogram,
                 InterfaceLanguage language) {
    const zilmarin::BreakFields fields = zilmarin::InsertedFields(verdict, cryptogram);
    return {{"text", Utf8(verdict.text)},
            {"key", Utf8(verdict.key)},
            {"lines", Utf8(Lines(verdict.lines, language))},
            {"keyDrawing", Utf8(verdict.key_drawing)},
            {"messageStart", verdict.message_start},
            {"messageLength", verdict.message_length},
            {"hasFill", verdict.has_fill},
            {"convincing", verdict.convincing},
            {"fitsTheWindow", verdict.fits_the_window},
            {"readsAsNothing", verdict.reads_as_nothing},
            {"mistakeCells", verdict.mistake_cells},
            {"insert",
             {{"size", fields.size},
              {"rule", RuleJson(fields.rule)},
              {"key", Utf8(fields.key)},
              {"source", Utf8(fields.source)},
              {"cryptogram", Utf8(fields.cryptogram)}}}};
}

// Known words typed in one field: separated by white space, commas or semicolons.
std::vector<std::u16string> KnownWords(std::u16string_view typed) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t unit : typed) {
        if (unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u',' ||
            unit == u';') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += unit;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

extern "C" {

// The model files that a solve of this cryptogram may read, likeliest first:
// {"type": "models", "names": [...]}, or {"type": "refused", "message"} when
// no grille fits its length, in the page's language (0 Russian, 1 English).
EMSCRIPTEN_KEEPALIVE void zl_models_for(const std::uint16_t* units, int length, int language) {
    analysis::SolveRequest request;
    request.cryptogram = zilmarin::web::FromPage(units, length);
    if (const auto refusal = analysis::CheckRequest(request)) {
        Refuse("refused", *refusal, LanguageOf(language));
        return;
    }
    Answer({{"type", "models"}, {"names", analysis::ModelFilesFor(request.cryptogram)}});
}

// Checks a request with the models in the model folder, as the window does on
// «Взломать криптограмму…»: {"type": "ready", "notice"} when it can be
// searched (the warning of a message too short to be unique, or ""),
// {"type": "missing-model", "name"} when its first model is missing or damaged
// (its file name, for the page to say how it is fetched: a damaged one came
// damaged over the connection), {"type": "refused", "message"} otherwise.
EMSCRIPTEN_KEEPALIVE void zl_prepare(const std::uint16_t* units, int length, int language) {
    analysis::SolveRequest request;
    request.cryptogram = zilmarin::web::FromPage(units, length);
    analysis::SolvePreparation preparation = analysis::PrepareSolve(std::move(request));
    prepared = std::move(preparation.ready);
    if (!prepared) {
        const analysis::SolveRefusal& refusal = *preparation.refusal;
        if (refusal.kind == analysis::SolveRefusal::Kind::kModelMissing) {
            Answer({{"type", "missing-model"},
                    {"name", std::filesystem::path(refusal.model_file).filename().string()}});
            return;
        }
        Refuse("refused", refusal, LanguageOf(language));
        return;
    }
    const std::u16string notice =
        prepared->short_message
            ? Text(zilmarin::ShortMessageLine(*prepared->short_message), LanguageOf(language))
            : std::u16string{};
    Answer({{"type", "ready"}, {"notice", Utf8(notice)}});
}

// Searches the request last checked, with what is known of its message; with
// `to_the_limit`, to its time limit even when nothing reads. Progress goes to
// the worker as it comes; a cancel asked by the page is looked at with every
// report of progress. The answer: {"type": "verdict", "verdict"} (VerdictJson),
// {"type": "problem", "message"} when a known word cannot be read or the
// search could not be made, {"type": "error", "reason"} with nothing checked.
EMSCRIPTEN_KEEPALIVE void zl_solve(const std::uint16_t* words, int words_length,
                                   const std::uint16_t* start, int start_length, int threads,
                                   int language, int to_the_limit) {
    if (!prepared) {
        Answer({{"type", "error"}, {"reason", "nothing to search"}});
        return;
    }
    if (to_the_limit != 0) {
        analysis::SearchWhileNothingReads(*prepared);
    }
    const InterfaceLanguage speaks = LanguageOf(language);
    if (const auto refusal = analysis::SetKnownText(
            *prepared, KnownWords(zilmarin::web::FromPage(words, words_length)),
            std::u16string(zilmarin::web::FromPage(start, start_length)))) {
        Refuse("problem", *refusal, speaks);
        return;
    }
    // Every thread needs one of the workers started with the module: a new one
    // would only start once this call returned.
    prepared->options.threads = std::max(1, threads);
    // Linked without threads (a page without shared memory), this module can
    // start none: the search runs on the worker's own thread.
    prepared->options.on_calling_thread = emscripten_has_threading_support() == 0;
    const double limit = prepared->request.seconds;
    std::stop_source cancel;
    const auto progress = [&cancel, limit, speaks](const analysis::SolveProgress& report) {
        if (zl_js_cancelled() != 0) {
            cancel.request_stop();
        }
        const std::u16string key =
            report.stencil.holes.empty() ? std::u16string{} : zilmarin::KeyText(report.stencil);
        const std::u16string elapsed = Text(zilmarin::ProgressLine(report.seconds, limit), speaks);
        zl_js_progress(report.text.data(), Length(report.text), key.data(), Length(key),
                       elapsed.data(), Length(elapsed));
    };
    const analysis::SolveReport report =
        analysis::RunSolve(*prepared, cancel.get_token(), progress);
    if (!report.result) {
        Refuse("problem", *report.refusal, speaks);
        return;
    }
    const zilmarin::BreakVerdict verdict =
        zilmarin::MakeBreakVerdict(*report.result, prepared->short_message);
    Answer({{"type", "verdict"},
            {"verdict", VerdictJson(verdict, prepared->request.cryptogram, speaks)}});
}

}  // extern "C"
