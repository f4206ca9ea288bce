#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/classroom/exercise_code.h"
#include "grille/stencil.h"

namespace zilmarin::classroom {

// One student's exercise, all of it made again from its code (and, for a
// teacher's own sentences, the set's sentences).
struct Exercise {
    ExerciseCode code;
    Stencil stencil;          // a random stencil, drawn as the window draws one
    std::u16string sentence;  // as the teacher wrote it
    // The block written through the stencil: spaces marked "_", then the
    // program's fill up to 4N².
    std::u16string prepared;
    std::u16string cryptogram;
    std::u16string known_word;  // for a break exercise: one word of the sentence
    // The answer the student writes: the sentence, or the cryptogram.
    const std::u16string& Answer() const;
};

struct SetRequest {
    ExerciseKind kind = ExerciseKind::kDecrypt;
    int size = 4;
    int count = 30;
    SentenceSource source = SentenceSource::kBuiltInRussian;
    std::vector<std::u16string> own_sentences;  // for a teacher's source
    std::uint32_t seed = 0;
};

// Why no set (or no exercise) can be made.
struct SetProblem {
    enum class Kind {
        kSize,         // N outside 2 to 8
        kCount,        // students outside 1 to 60
        kSeed,         // seed above kMaxSeed
        kNoSentences,  // a teacher's source without sentences
        kTooLong,      // sentence number `index` has `length` characters, more than 4N² (`limit`)
        kTooShort,     // a break exercise's sentence `index` is shorter than `limit`
        kNoneFits,     // no built-in sentence of `limit` characters or fewer
        kNoneLongEnough,  // no built-in sentence of `limit` characters or more fits
    };
    Kind kind = Kind::kSize;
    std::size_t index = 0;  // from 1, among the sentences
    std::u16string sentence{};
    std::size_t length = 0;
    std::size_t limit = 0;
    int size = 0;
    friend bool operator==(const SetProblem&, const SetProblem&) = default;
};

// The shortest message that a stencil of size N can be told from by reading
// it, in the set's language: the solver's own estimate for its models.
std::size_t ShortestBreakableMessage(bool english, int size);

std::variant<std::vector<Exercise>, SetProblem> MakeSet(const SetRequest& request);

// Whether the code is of an exercise that the set made.
bool IsInSet(const ExerciseCode& code, const SetRequest& set);

// The exercise of a code: `own_sentences` are the set's when the code says
// they are the teacher's, and are not read otherwise.
std::variant<Exercise, SetProblem> MakeExercise(const ExerciseCode& code,
                                                std::span<const std::u16string> own_sentences);

}  // namespace zilmarin::classroom
