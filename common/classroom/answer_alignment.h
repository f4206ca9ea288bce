#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zilmarin::classroom {

// One character as the check sees it: capitals for the Latin and Cyrillic
// letters, "е" for "ё", a space for "_".
char16_t Folded(char16_t unit);

// One slip that turns the right text into the answer. Places count from 0 in
// the right text.
struct AnswerEdit {
    enum class Kind {
        kMissing,  // the character at `place` was left out
        kExtra,    // `typed` stands before the character at `place`
        kDoubled,  // the character at `place` was written twice
        kChanged,  // `typed` stands in place of the character at `place`
        kSwapped,  // the characters at `place` and `place` + 1 change places
    };
    Kind kind = Kind::kMissing;
    std::size_t place = 0;
    char16_t typed = 0;     // what the answer has: extra, doubled or changed
    char16_t expected = 0;  // what belongs there (for a swap, at `place`)
    char16_t next = 0;      // for a swap: what belongs at `place` + 1
    friend bool operator==(const AnswerEdit&, const AnswerEdit&) = default;
};

// The fewest slips (edit distance, a swap of neighbours one slip) that turn
// the right text into the answer. A character that does not count (fill) may
// be written as any other, but not left out or added to; characters after the
// whole right text cost nothing, as a text's fill or a cryptogram's
// characters past its block do. `counts` has one entry for each character of
// `expected`. Asked only whether there are at most `most_slips`, an alignment
// with more says only that it has more (`slips` is then `most_slips` + 1).
struct Alignment {
    std::size_t slips = 0;
    std::size_t matched = 0;  // counting characters written right, in their place
    std::vector<AnswerEdit> edits;
};
Alignment Align(std::u16string_view expected, const std::vector<bool>& counts,
                std::u16string_view answer, std::optional<std::size_t> most_slips = {});

}  // namespace zilmarin::classroom
