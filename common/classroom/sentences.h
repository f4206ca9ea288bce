#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zilmarin::classroom {

// The sentences that sets are made of when the teacher gives none: everyday
// sentences written for school, 20 to 60 characters each, from the project's
// data/sentences/ (compiled in, so that the page has them too).
const std::vector<std::u16string>& BuiltInSentences(bool english);

// Whether a sentence is text: no control character, no half of a character.
bool IsSentenceText(std::u16string_view sentence);

// A teacher's own file: UTF-8, one sentence a line. Blank lines are skipped,
// a line's spaces at either end and its CR are no part of it.
struct SentenceFileProblem {
    enum class Kind {
        kNotText,  // `line` holds bytes that are no UTF-8, half a character or a control
        kEmpty,    // no sentence at all
    };
    Kind kind = Kind::kEmpty;
    std::size_t line = 0;  // from 1
};
std::variant<std::vector<std::u16string>, SentenceFileProblem> ReadSentences(
    std::string_view bytes);

}  // namespace zilmarin::classroom
