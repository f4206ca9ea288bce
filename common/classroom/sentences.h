#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zilmarin::classroom {

// The sentences that sets are made of when the teacher gives none: everyday
// sentences written for school, 20 to 60 characters each, from the project's
// data/sentences/ (compiled in, so that the page has them too).
const std::vector<std::u16string>& BuiltInSentences(bool english);

// Whether a sentence is one that a student can write cell by cell: in
// Normalization Form C, and each of its characters one that a cell holds
// (FirstNotInOneCell).
bool IsSentenceText(std::u16string_view sentence);

// The first character that no cell can hold as a student writes it: one
// outside the Basic Multilingual Plane (an emoji takes two cells, each half of
// it unreadable), a combining mark, a control, a direction or zero-width
// mark, a noncharacter such as U+FFFF, a private or unassigned code point.
std::optional<char32_t> FirstNotInOneCell(std::u16string_view sentence);

// A teacher's own file: UTF-8, one sentence a line. Blank lines are skipped,
// a line's spaces at either end and its CR are no part of it; each sentence
// is put in Normalization Form C, so that an accent written as a mark after
// its letter takes the one cell a student writes it in.
struct SentenceFileProblem {
    enum class Kind {
        kNotText,     // `line` holds bytes that are no UTF-8, half a character or a control
        kNotOneCell,  // `line` holds `character`, which no cell holds (FirstNotInOneCell)
        kEmpty,       // no sentence at all
    };
    Kind kind = Kind::kEmpty;
    std::size_t line = 0;  // from 1
    char32_t character = 0;
};
std::variant<std::vector<std::u16string>, SentenceFileProblem> ReadSentences(
    std::string_view bytes);

}  // namespace zilmarin::classroom
