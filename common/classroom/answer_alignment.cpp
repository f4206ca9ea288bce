#include "common/classroom/answer_alignment.h"

#include <algorithm>
#include <cstdint>

namespace zilmarin::classroom {

// Written out rather than asked of the C library, whose case tables depend on
// the locales a machine has.
char16_t Folded(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') {
        return static_cast<char16_t>(unit - u'a' + u'A');
    }
    if (unit >= 0x0430 && unit <= 0x044F) {  // а … я
        unit = static_cast<char16_t>(unit - 0x20);
    } else if (unit >= 0x0450 && unit <= 0x045F) {  // ѐ ё … џ
        unit = static_cast<char16_t>(unit - 0x50);
    }
    if (unit == 0x0401) {  // Ё
        return 0x0415;     // Е
    }
    return unit == u'_' ? u' ' : unit;
}

namespace {
using Kind = AnswerEdit::Kind;

// The table of the fewest slips between every start of the right text and
// every start of the answer (optimal string alignment: a swap of neighbours
// is one slip, as a student makes it). With a band, only the starts that
// differ in length by at most `band` are filled: a path outside it has more
// slips than that, and the rest stay out of reach.
class SlipTable {
public:
    static constexpr std::uint32_t kOutOfReach = 1U << 30;

    SlipTable(std::u16string_view expected, const std::vector<bool>& counts,
              std::u16string_view answer, std::size_t band)
        : expected_(expected),
          counts_(counts),
          answer_(answer),
          slip_(static_cast<std::uint32_t>(expected.size() + 1)),
          width_(answer.size() + 1),
          table_((expected.size() + 1) * width_, kOutOfReach) {
        for (std::size_t i = 0; i <= expected_.size(); ++i) {
            const std::size_t first = i > band ? i - band : 0;
            const std::size_t last = std::min(answer_.size(), i + std::min(band, answer_.size()));
            for (std::size_t j = first; j <= last; ++j) {
                At(i, j) = Fewest(i, j);
            }
        }
    }

    std::uint32_t At(std::size_t i, std::size_t j) const { return table_[i * width_ + j]; }

    // What the answer's character j - 1 costs in place of the right text's
    // i - 1: nothing when they agree, a slip when a counting one differs, and
    // for fill written otherwise less than any slip: among alignments of the
    // fewest slips, the one that keeps most of the fill in its place tells
    // where a character went missing.
    std::uint32_t Substitution(std::size_t i, std::size_t j) const {
        if (Folded(expected_[i - 1]) == Folded(answer_[j - 1])) {
            return 0;
        }
        return counts_[i - 1] ? slip_ : 1;
    }
    std::uint32_t Slip() const { return slip_; }
    bool CanSwap(std::size_t i, std::size_t j) const {
        if (i < 2 || j < 2) {
            return false;
        }
        const char16_t first = Folded(expected_[i - 2]);
        const char16_t second = Folded(expected_[i - 1]);
        return first != second && Folded(answer_[j - 2]) == second &&
               Folded(answer_[j - 1]) == first;
    }

private:
    std::uint32_t& At(std::size_t i, std::size_t j) { return table_[i * width_ + j]; }

    std::uint32_t Fewest(std::size_t i, std::size_t j) const {
        if (i == 0 || j == 0) {
            return static_cast<std::uint32_t>(i + j) * slip_;
        }
        std::uint32_t fewest = std::min(
            {At(i - 1, j - 1) + Substitution(i, j), At(i - 1, j) + slip_, At(i, j - 1) + slip_});
        if (CanSwap(i, j)) {
            fewest = std::min(fewest, At(i - 2, j - 2) + slip_);
        }
        fewest = std::min(fewest, kOutOfReach);
        return fewest;
    }

    std::u16string_view expected_;
    const std::vector<bool>& counts_;
    std::u16string_view answer_;
    std::uint32_t slip_;  // the cost of a slip, more than all the fill's together
    std::size_t width_;
    std::vector<std::uint32_t> table_;
};

// An extra character beside the same one is that one written twice.
AnswerEdit Named(AnswerEdit edit, std::u16string_view expected) {
    if (edit.kind != Kind::kExtra) {
        return edit;
    }
    const char16_t typed = Folded(edit.typed);
    if (edit.place < expected.size() && Folded(expected[edit.place]) == typed) {
        return {Kind::kDoubled, edit.place, edit.typed, expected[edit.place]};
    }
    if (edit.place > 0 && Folded(expected[edit.place - 1]) == typed) {
        return {Kind::kDoubled, edit.place - 1, edit.typed, expected[edit.place - 1]};
    }
    return edit;
}
}  // namespace

Alignment Align(std::u16string_view expected, const std::vector<bool>& counts,
                std::u16string_view answer, std::optional<std::size_t> most_slips) {
    // No alignment uses more of the answer than the right text's length and
    // as many characters more as it may have slips: never more than that
    // length again, or its slips would outnumber those of writing every
    // character anew. So a pasted book is aligned as quickly as a line.
    const std::size_t band = most_slips.value_or(expected.size() + 1);
    answer = answer.substr(0, expected.size() + std::min(band, expected.size() + 2));
    const SlipTable table(expected, counts, answer, band);
    const std::size_t n = expected.size();
    // The longest start of the answer at the fewest slips: what follows the
    // whole right text costs nothing.
    std::size_t j = 0;
    for (std::size_t end = 0; end <= answer.size(); ++end) {
        if (table.At(n, end) <= table.At(n, j)) {
            j = end;
        }
    }
    Alignment alignment;
    if (table.At(n, j) >= SlipTable::kOutOfReach) {
        alignment.slips = band + 1;  // more than asked about
        return alignment;
    }
    alignment.slips = table.At(n, j) / table.Slip();
    std::vector<AnswerEdit> edits;
    for (std::size_t i = n; i > 0 || j > 0;) {
        const std::uint32_t here = table.At(i, j);
        const std::uint32_t slip = table.Slip();
        if (i > 0 && j > 0 && here == table.At(i - 1, j - 1) + table.Substitution(i, j)) {
            if (table.Substitution(i, j) == slip) {
                edits.push_back({Kind::kChanged, i - 1, answer[j - 1], expected[i - 1]});
            } else if (counts[i - 1] && table.Substitution(i, j) == 0) {
                ++alignment.matched;
            }
            --i;
            --j;
        } else if (table.CanSwap(i, j) && here == table.At(i - 2, j - 2) + slip) {
            edits.push_back({Kind::kSwapped, i - 2, 0, expected[i - 2], expected[i - 1]});
            i -= 2;
            j -= 2;
        } else if (i > 0 && here == table.At(i - 1, j) + slip) {
            edits.push_back({Kind::kMissing, i - 1, 0, expected[i - 1]});
            --i;
        } else {
            edits.push_back(Named({Kind::kExtra, i, answer[j - 1]}, expected));
            --j;
        }
    }
    alignment.edits.assign(edits.rbegin(), edits.rend());
    return alignment;
}

}  // namespace zilmarin::classroom
