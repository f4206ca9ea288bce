// Feeds any bytes to the classroom's readers, as a teacher's or a student's
// files and typing reach them: the set's file, a sentences file and an
// exercise's code with its answer. What they accept must make a set, its
// sheets and its file again, and every exercise's own answer must check right.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/classroom/answer_check.h"
#include "common/classroom/exercise_code.h"
#include "common/classroom/exercise_set.h"
#include "common/classroom/sentences.h"
#include "common/classroom/set_file.h"
#include "common/paper/svg_drawing.h"
#include "common/paper/worksheet_pages.h"
#include "common/utf8.h"

namespace {
using namespace zilmarin;
using namespace zilmarin::classroom;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckSet(const SetRequest& request) {
    const auto made = MakeSet(request);
    const auto* set = std::get_if<std::vector<Exercise>>(&made);
    if (set == nullptr) {
        return;
    }
    Require(set->size() == static_cast<std::size_t>(request.count));
    Require(ReadSetFile(SetFileText(request, *set)).has_value());
    // Each page as the page prints it: an SVG of its own.
    for (const paper::Drawing& page : paper::WorksheetPages(*set, InterfaceLanguage::kEnglish)) {
        paper::SvgOfPages({page}, paper::kWorksheetPageMm, paper::kWorksheetMarginMm, "");
    }
    for (const Exercise& exercise : *set) {
        Require(CheckAnswer(exercise, exercise.Answer()).Right());
        const auto code = ReadCode(CodeText(exercise.code));
        Require(code && *code == exercise.code);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto request = ReadSetFile(bytes)) {
        CheckSet(*request);
    }
    // A sentences file, made into a small set of each kind.
    const auto sentences = ReadSentences(bytes);
    if (const auto* own = std::get_if<std::vector<std::u16string>>(&sentences)) {
        for (const ExerciseKind kind :
             {ExerciseKind::kDecrypt, ExerciseKind::kEncrypt, ExerciseKind::kBreak}) {
            CheckSet({kind, 8, 3, SentenceSource::kTeachersRussian, *own, 7});
        }
    }
    // A code typed on the first line, the answer after it.
    const std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
    if (const auto code = ReadCode(bytes.substr(0, line_end))) {
        const auto exercise = MakeExercise(*code, {});
        if (const auto* made = std::get_if<Exercise>(&exercise)) {
            const std::string_view answer = bytes.substr(std::min(line_end + 1, bytes.size()));
            const CheckResult result = CheckAnswer(*made, DecodeUtf8(answer).text);
            Require(result.wrong <= result.compared);
            Require((result.first_wrong == 0) == result.Right());
        }
    }
    return 0;
}
