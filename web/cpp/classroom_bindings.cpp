// What the page's classroom commands call in the run module: a set for a class
// made from the dialog's choices, its file and its A4 pages, and a student's
// answer checked by its code. The flow is the command line's, the words the
// core's catalogue, in the page's language.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/classroom/classroom_words.h"
#include "common/classroom/exercise_set.h"
#include "common/classroom/requests.h"
#include "common/classroom/set_file.h"
#include "common/paper/svg_drawing.h"
#include "common/paper/worksheet_pages.h"
#include "common/phrases.h"
#include "common/utf8.h"
#include "web/cpp/page_codes.h"
#include "web/cpp/text_io.h"

namespace {
using namespace zilmarin::classroom;
using zilmarin::InterfaceLanguage;
using zilmarin::PhraseLine;
using zilmarin::web::AnswerVerdict;

// The set last made, kept for its file and its pages, which the page asks for
// one at a time.
struct MadeSet {
    SetRequest request;
    std::vector<Exercise> exercises;
    std::vector<zilmarin::paper::Drawing> pages;
    std::string title;
};
MadeSet made;

InterfaceLanguage LanguageOf(int english) {
    return english != 0 ? InterfaceLanguage::kEnglish : InterfaceLanguage::kRussian;
}

void Say(const PhraseLine& line, int english) {
    zilmarin::web::SetResult(zilmarin::DecodeUtf8(zilmarin::Words(line, LanguageOf(english))).text);
}

std::string_view BytesOf(const char* bytes, int length) {
    return {bytes, length > 0 ? static_cast<std::size_t>(length) : 0};
}

}  // namespace

extern "C" {

// Makes a set as `zilmarin-cli worksheet` does, of an ExerciseKind; the
// teacher's sentences from `bytes` when `own` is set, else the built-in ones.
// Numbers out of range (the page passes an unreadable field as one) are the
// core's to refuse. Returns the number of exercises, or 0 with the refusal's
// words as the result.
EMSCRIPTEN_KEEPALIVE int zl_make_set(int kind, int size, int count, int english_sentences,
                                     std::uint32_t seed, int own, const char* bytes, int length,
                                     int english) {
    made = {};
    if (kind < 0 || kind > static_cast<int>(ExerciseKind::kBreak)) {
        kind = 0;
    }
    SetRequest request;
    request.kind = static_cast<ExerciseKind>(kind);
    request.size = size;
    request.count = count;
    request.seed = seed;
    request.source =
        english_sentences != 0 ? SentenceSource::kBuiltInEnglish : SentenceSource::kBuiltInRussian;
    auto set = MakeSetOf(request, own != 0 ? std::optional(BytesOf(bytes, length)) : std::nullopt);
    if (const auto* refusal = std::get_if<PhraseLine>(&set)) {
        Say(*refusal, english);
        return 0;
    }
    made.request = std::move(request);
    made.exercises = std::get<std::vector<Exercise>>(std::move(set));
    return static_cast<int>(made.exercises.size());
}

// The made set's file, as `zilmarin-cli worksheet --json` writes it: its bytes.
EMSCRIPTEN_KEEPALIVE void zl_set_file() {
    zilmarin::web::SetBytes(SetFileText(made.request, made.exercises));
}

// Lays the made set out on A4 pages in the page's language; their number.
EMSCRIPTEN_KEEPALIVE int zl_set_pages(int english) {
    if (made.exercises.empty()) {
        return 0;
    }
    made.pages = zilmarin::paper::WorksheetPages(made.exercises, LanguageOf(english));
    made.title = zilmarin::paper::WorksheetTitle(made.exercises.front(), LanguageOf(english));
    return static_cast<int>(made.pages.size());
}

// One page as an SVG picture of one A4 sheet at true size: its UTF-8 bytes.
EMSCRIPTEN_KEEPALIVE void zl_set_page_svg(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= made.pages.size()) {
        zilmarin::web::SetBytes({});
        return;
    }
    zilmarin::web::SetBytes(zilmarin::paper::SvgOfPages(
        {made.pages[static_cast<std::size_t>(index)]}, zilmarin::paper::kWorksheetPageMm,
        zilmarin::paper::kWorksheetMarginMm, made.title));
}

// Checks an answer as `zilmarin-cli check` does; a code of a teacher's set needs
// that set's file (`has_set`, its bytes and its name). Returns an AnswerVerdict;
// the result is the verdict's words, which never hold the answer.
EMSCRIPTEN_KEEPALIVE int zl_check_answer(const std::uint16_t* typed_code, int code_length,
                                         const std::uint16_t* answer, int answer_length,
                                         int has_set, const char* set_bytes, int set_length,
                                         const std::uint16_t* set_name, int name_length,
                                         int english) {
    const std::string typed =
        zilmarin::EncodeUtf8(zilmarin::web::FromPage(typed_code, code_length));
    std::optional<GivenSetFile> set;
    if (has_set != 0) {
        set = GivenSetFile{BytesOf(set_bytes, set_length),
                           std::u16string(zilmarin::web::FromPage(set_name, name_length))};
    }
    const CodeCheck check = CheckByCode(typed, zilmarin::web::FromPage(answer, answer_length), set);
    std::string words = zilmarin::Words(check.line, LanguageOf(english));
    for (const PhraseLine& detail : check.details) {
        words += '\n' + zilmarin::Words(detail, LanguageOf(english));
    }
    zilmarin::web::SetResult(zilmarin::DecodeUtf8(words).text);
    switch (check.outcome) {
        case CodeCheck::Outcome::kRight:
            return static_cast<int>(AnswerVerdict::kRight);
        case CodeCheck::Outcome::kWrong:
            return static_cast<int>(AnswerVerdict::kWrong);
        default:
            return static_cast<int>(AnswerVerdict::kRefused);
    }
}

}  // extern "C"
