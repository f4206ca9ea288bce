#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/classroom/answer_alignment.h"
#include "common/classroom/exercise_set.h"
#include "grille/mistakes.h"

namespace zilmarin::classroom {

// How a student's answer compares with the exercise's, never what the answer
// is. Letters count alike in either case, a space and "_" alike, "ё" and "е"
// alike; a text's fill after the message, and the cells of a cryptogram that
// only fill reaches, count for nothing. The two are aligned, not compared
// place by place, so that a character left out or added is one slip.
struct CheckResult {
    // Against the right answer:
    std::size_t compared = 0;     // characters that count
    std::size_t wrong = 0;        // slips, at most `compared`
    std::size_t first_wrong = 0;  // the right text's place of the first slip, from 1; 0 when none
    bool cryptogram = false;      // the answer is a cryptogram, its places the board's cells
    // For an encryption: the mistake in writing the block that the answer
    // shows, when one does; `edits` are then the slips beside it.
    std::optional<BlockMistake> writing;
    std::vector<AnswerEdit> edits;
    bool Right() const { return wrong == 0; }
};

CheckResult CheckAnswer(const Exercise& exercise, std::u16string_view answer);

// The most slips a check names one by one; an answer with more is told only
// how many there are and where the first is.
inline constexpr std::size_t kMostSlipsNamed = 3;

}  // namespace zilmarin::classroom
