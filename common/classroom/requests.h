#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/classroom/exercise_set.h"
#include "common/phrases.h"

// What a front end asks of the classroom, the flow the command line, the
// window and the page share: a set made from the user's choices and, perhaps,
// a teacher's file of sentences; an answer checked by the code on a sheet.
// A face reads the files the user named and presents the lines; the rest is
// here.
namespace zilmarin::classroom {

// A set from the choices (its source says the language; it is made a
// teacher's when `sentences_file` holds the bytes of their file), or why not.
std::variant<std::vector<Exercise>, PhraseLine> MakeSetOf(
    SetRequest& request, const std::optional<std::string_view>& sentences_file);

// A set's file the user gave: its bytes and its name, for a refusal.
struct GivenSetFile {
    std::string_view bytes;
    std::u16string name;
};

struct CodeCheck {
    enum class Outcome {
        kRight,
        kWrong,
        kBadCode,     // no exercise's code
        kNeedsSet,    // a teacher's exercise, and no set's file given
        kBadSetFile,  // the file given is no set's
        kNotInSet,    // the set given did not make this exercise
        kNoExercise,  // the set cannot make it (its sentences do not fit)
    };
    Outcome outcome = Outcome::kBadCode;
    PhraseLine line;  // what to say: the verdict, never the answer, or the refusal
    std::vector<PhraseLine> details{};  // after a wrong answer's verdict: its slips named
};

// The answer to the exercise of the typed code, checked. A set's file is read
// only for an exercise of a teacher's own sentences.
CodeCheck CheckByCode(std::string_view typed_code, std::u16string_view answer,
                      const std::optional<GivenSetFile>& set_file);

}  // namespace zilmarin::classroom
