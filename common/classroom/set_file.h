#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/classroom/exercise_set.h"

namespace zilmarin::classroom {

// A set as a JSON file: what it was made from (kind, N, number of students,
// language, seed, and a teacher's own sentences) and, for reading by people
// and other programs, each student's code, key, what the sheet shows and the
// answer. The program reads back only what the set was made from and makes the
// exercises again, so that an answer is never taken from the file on trust.
std::string SetFileText(const SetRequest& request, std::span<const Exercise> set);

// What a set file was made from; nothing for bytes that are no such file.
std::optional<SetRequest> ReadSetFile(std::string_view bytes);

// The words the file uses for kinds and languages, also the command line's.
std::string_view KindWord(ExerciseKind kind);
std::optional<ExerciseKind> KindOfWord(std::string_view word);

}  // namespace zilmarin::classroom
