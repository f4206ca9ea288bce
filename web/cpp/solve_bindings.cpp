// What the solver's worker calls: which models a cryptogram needs, the
// request checked as the window checks it, and the solve itself, with the
// product's defaults and the verdict in the words every front end gives it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "analysis/solve.h"
#include "common/solve_words.h"
#include "common/utf8.h"
#include "grille/key_format.h"
#include "grille/key_forms.h"
#include "web/cpp/text_io.h"

// The worker's side of each call is in web/src/solve_worker.ts.
// clang-format off
EM_JS(int, zl_js_cancelled, (), { return Module.zlCancelled(); });
EM_JS(void, zl_js_progress, (const char16_t* text, int text_length, const char16_t* key,
                             int key_length, const char16_t* elapsed, int elapsed_length), {
    Module.zlProgress(Module.zlText(text, text_length), Module.zlText(key, key_length),
                      Module.zlText(elapsed, elapsed_length));
});
EM_JS(void, zl_js_verdict, (const char16_t* text, int text_length, const char16_t* key,
                            int key_length, const char16_t* lines, int lines_length,
                            const char16_t* drawing, int drawing_length, int message_start,
                            int message_length, int size, int counter_clockwise, int backwards,
                            int odd_side, int centre_letter, int convincing, int fits_the_window,
                            int reads_as_nothing), {
    Module.zlVerdict({
        text: Module.zlText(text, text_length), key: Module.zlText(key, key_length),
        lines: Module.zlText(lines, lines_length), keyDrawing: Module.zlText(drawing, drawing_length),
        messageStart: message_start, messageLength: message_length, size,
        rule: { counterClockwise: counter_clockwise !== 0, backwards: backwards !== 0,
                oddSide: odd_side !== 0, centreLetter: centre_letter !== 0 },
        convincing: convincing !== 0, fitsTheWindow: fits_the_window !== 0,
        readsAsNothing: reads_as_nothing !== 0
    });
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

void SendVerdict(const analysis::SolveResult& result,
                 const std::optional<analysis::ShortMessageWarning>& warned_before,
                 InterfaceLanguage language) {
    const std::u16string lines = Lines(zilmarin::VerdictLines(result, warned_before), language);
    zilmarin::Stencil drawn{result.convention.side, {}};
    for (const char16_t digit : result.key) {
        drawn.holes.push_back(digit == u'1' ? 1 : 0);
    }
    const std::u16string drawing = zilmarin::KeyFormText(drawn, zilmarin::KeyLayout::kDrawing);
    // The board that takes the result: its N, and the rule it plays.
    const zilmarin::GrilleRule rule = zilmarin::RuleOf(result.convention);
    zl_js_verdict(result.text.data(), Length(result.text), result.key.data(), Length(result.key),
                  lines.data(), Length(lines), drawing.data(), Length(drawing),
                  static_cast<int>(result.message_start), static_cast<int>(result.message_length),
                  result.convention.side / 2,
                  rule.turn == zilmarin::TurnDirection::kCounterClockwise ? 1 : 0,
                  rule.backwards ? 1 : 0, rule.odd_side ? 1 : 0,
                  rule.centre == zilmarin::CentreCell::kLastCharacter ? 1 : 0,
                  analysis::Convincing(result) ? 1 : 0, analysis::FitsTheWindow(result) ? 1 : 0,
                  analysis::ReadsAsNothing(result) ? 1 : 0);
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

// The model files that a solve of this cryptogram may read, likeliest first,
// one a line. Returns 0, or -1 when no grille fits its length (result: the
// refusal in the page's language, 0 Russian or 1 English).
EMSCRIPTEN_KEEPALIVE int zl_models_for(const std::uint16_t* units, int length, int language) {
    analysis::SolveRequest request;
    request.cryptogram = zilmarin::web::FromPage(units, length);
    if (const auto refusal = analysis::CheckRequest(request)) {
        zilmarin::web::SetResult(Text(*zilmarin::RefusalLine(*refusal), LanguageOf(language)));
        return -1;
    }
    std::u16string names;
    for (const std::string& name : analysis::ModelFilesFor(request.cryptogram)) {
        names.append(name.begin(), name.end());
        names += u'\n';
    }
    zilmarin::web::SetResult(std::move(names));
    return 0;
}

// Checks a request with the models in the model folder, as the window does on
// «Взломать криптограмму…». Returns 0 when it can be searched (result: the
// warning of a message too short to be unique, or nothing), 1 when its first
// model is missing or damaged (result: its file name, for the page to say how
// it is fetched: a damaged one came damaged over the connection), 2 when it is refused otherwise
// (result: why).
EMSCRIPTEN_KEEPALIVE int zl_prepare(const std::uint16_t* units, int length, int language) {
    analysis::SolveRequest request;
    request.cryptogram = zilmarin::web::FromPage(units, length);
    analysis::SolvePreparation preparation = analysis::PrepareSolve(std::move(request));
    prepared = std::move(preparation.ready);
    if (!prepared) {
        const analysis::SolveRefusal& refusal = *preparation.refusal;
        if (refusal.kind == analysis::SolveRefusal::Kind::kModelMissing) {
            const std::string name = std::filesystem::path(refusal.model_file).filename();
            zilmarin::web::SetResult(std::u16string(name.begin(), name.end()));
            return 1;
        }
        zilmarin::web::SetResult(Text(*zilmarin::RefusalLine(refusal), LanguageOf(language)));
        return 2;
    }
    zilmarin::web::SetResult(
        prepared->short_message
            ? Text(zilmarin::ShortMessageLine(*prepared->short_message), LanguageOf(language))
            : std::u16string{});
    return 0;
}

// Searches the request last checked, with what is known of its message; with
// `to_the_limit`, to its time limit even when nothing reads. Progress and the
// verdict go to the worker as they come; a cancel asked by the page is looked
// at with every report of progress. Returns 0 with a verdict sent; 1 when a
// known word cannot be read (result: why); 2 when there is nothing checked to
// search.
EMSCRIPTEN_KEEPALIVE int zl_solve(const std::uint16_t* words, int words_length,
                                  const std::uint16_t* start, int start_length, int threads,
                                  int language, int to_the_limit) {
    if (!prepared) {
        return 2;
    }
    if (to_the_limit != 0) {
        analysis::SearchWhileNothingReads(*prepared);
    }
    const InterfaceLanguage speaks = LanguageOf(language);
    if (const auto refusal = analysis::SetKnownText(
            *prepared, KnownWords(zilmarin::web::FromPage(words, words_length)),
            std::u16string(zilmarin::web::FromPage(start, start_length)))) {
        zilmarin::web::SetResult(Text(*zilmarin::RefusalLine(*refusal), speaks));
        return 1;
    }
    // Every thread needs one of the workers started with the module: a new one
    // would only start once this call returned.
    prepared->options.threads = std::max(1, threads);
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
        zilmarin::web::SetResult(Text(*zilmarin::RefusalLine(*report.refusal), speaks));
        return 1;
    }
    SendVerdict(*report.result, prepared->short_message, speaks);
    return 0;
}

}  // extern "C"
