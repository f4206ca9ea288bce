#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zilmarin::classroom {

enum class ExerciseKind : std::uint8_t {
    kDecrypt,  // a stencil and a cryptogram: write the text
    kEncrypt,  // a stencil and a sentence: write the cryptogram
    kBreak,    // a cryptogram and one known word, no stencil: find the text
};

// Where a set's sentences come from, and the language they are in.
enum class SentenceSource : std::uint8_t {
    kBuiltInRussian,
    kBuiltInEnglish,
    kTeachersRussian,  // a teacher's own file: the check needs the set's file
    kTeachersEnglish,
};

bool IsTeachers(SentenceSource source);
bool IsEnglish(SentenceSource source);

inline constexpr int kMinSize = 2;
inline constexpr int kMaxSize = 8;  // 16 cells of 10 mm still fit across A4
inline constexpr int kMaxStudents = 60;
inline constexpr std::uint32_t kMaxSeed = (1U << 22) - 1;

// Everything an exercise is made from: with the built-in sentences, the code
// alone makes it again.
struct ExerciseCode {
    ExerciseKind kind = ExerciseKind::kDecrypt;
    int size = kMinSize;  // N
    int student = 1;      // 1 to kMaxStudents
    SentenceSource sentences = SentenceSource::kBuiltInRussian;
    std::uint32_t seed = 0;  // 0 to kMaxSeed
    friend bool operator==(const ExerciseCode&, const ExerciseCode&) = default;
};

// Eight symbols in two groups of four, "4K7Q-2MXR": seven carry the exercise,
// the last checks them. The symbols are the digits and the capitals but I, L,
// O and U, which are too easily taken for 1, 1, 0 and V.
std::string CodeText(const ExerciseCode& code);

// A code as a person types it: in either case, with or without the dash and
// spaces, I and L read as 1 and O as 0. Nothing for a code that is no
// exercise's: any one symbol mistyped, or two neighbours swapped, is caught.
std::optional<ExerciseCode> ReadCode(std::string_view typed);

}  // namespace zilmarin::classroom
