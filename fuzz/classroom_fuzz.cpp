// Feeds any bytes to the classroom's readers, as a teacher's or a student's
// files and typing reach them: the set's file, a sentences file and an
// exercise's code with its answer. What they accept must make a set, its
// sheets and its file again; and each exercise must be one a student can do
// with the stencil and a pencil: every cell holds a character that can be
// written in it, and the answer the student writes so (read through the turned
// stencil, or written into its holes, independently of how the set was made)
// must check right. The set's file and the sentences file are also read from
// a named pipe and from a file that changes while it is read.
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
#include "common/unicode_text.h"
#include "common/utf8.h"
#include "fuzz/odd_files.h"

namespace {
using namespace zilmarin;
using namespace zilmarin::classroom;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Whether a cell's character is one a student can read off the sheet and
// write by hand into a cell: whole, and seen.
bool Writable(char16_t unit) {
    return (unit < 0xD800 || unit > 0xDFFF) && ClassOf(unit) == CharacterClass::kWritten;
}

// The cells open in each of the stencil's four positions, row by row: the
// holes turned a quarter clockwise at a time, as the sheet tells the student.
std::vector<std::size_t> CellsInTurnOrder(const Stencil& stencil) {
    const int side = stencil.Side();
    std::vector<std::size_t> order;
    for (int turn = 0; turn < 4; ++turn) {
        std::vector<bool> open(stencil.CellCount(), false);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                if (!stencil.IsHole({.column = column, .row = row})) {
                    continue;
                }
                int r = row;
                int c = column;
                for (int t = 0; t < turn; ++t) {  // (r, c) → (c, side − 1 − r)
                    const int turned = c;
                    c = side - 1 - r;
                    r = turned;
                }
                open[static_cast<std::size_t>(r * side + c)] = true;
            }
        }
        for (std::size_t cell = 0; cell < open.size(); ++cell) {
            if (open[cell]) {
                order.push_back(cell);
            }
        }
    }
    return order;
}

// What the student writes as the answer, by hand.
std::u16string StudentsAnswer(const Exercise& exercise) {
    const std::vector<std::size_t> order = CellsInTurnOrder(exercise.stencil);
    Require(order.size() == exercise.stencil.CellCount());
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        // The printed text, a character into each hole in turn.
        Require(exercise.prepared.size() == order.size());
        std::u16string board(order.size(), u'?');
        for (std::size_t i = 0; i < order.size(); ++i) {
            Require(Writable(exercise.prepared[i]));
            board[order[i]] = exercise.prepared[i];
        }
        return board;
    }
    // The printed board, read through the holes; the message ends where the
    // sentence does, "_" written as a space.
    Require(exercise.cryptogram.size() == order.size());
    std::u16string read;
    for (const std::size_t cell : order) {
        Require(Writable(exercise.cryptogram[cell]));
        read += exercise.cryptogram[cell] == u'_' ? u' ' : exercise.cryptogram[cell];
    }
    Require(exercise.sentence.size() <= read.size());
    return read.substr(0, exercise.sentence.size());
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
        Require(CheckAnswer(exercise, StudentsAnswer(exercise)).Right());
        const auto code = ReadCode(CodeText(exercise.code));
        Require(code && *code == exercise.code);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::CheckOddFiles(bytes);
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
