#pragma once

#include <cstddef>
#include <string_view>

#include "common/classroom/exercise_set.h"

namespace zilmarin::classroom {

// How a student's answer compares with the exercise's, never what the answer
// is. Letters count alike in either case, a space and "_" alike, "ё" and "е"
// alike; a text's fill after the message, and the cells of a cryptogram that
// only fill reaches, count for nothing.
struct CheckResult {
    std::size_t compared = 0;     // characters that count
    std::size_t wrong = 0;        // of those: wrong or missing
    std::size_t first_wrong = 0;  // from 1; 0 when none is
    bool Right() const { return wrong == 0; }
};

CheckResult CheckAnswer(const Exercise& exercise, std::u16string_view answer);

}  // namespace zilmarin::classroom
