#include "common/classroom/answer_check.h"

#include <string>
#include <vector>

#include "grille/blocks.h"

namespace zilmarin::classroom {

namespace {
// One character as the check sees it: capitals for the Latin and Cyrillic
// letters, "е" for "ё", a space for "_". Written out rather than asked of the C
// library, whose case tables depend on the locales a machine has.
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

std::u16string WithoutLineBreaks(std::u16string_view text) {
    std::u16string kept;
    for (const char16_t unit : text) {
        if (unit != u'\r' && unit != u'\n') {
            kept += unit;
        }
    }
    return kept;
}
}  // namespace

CheckResult CheckAnswer(const Exercise& exercise, std::u16string_view typed) {
    const std::u16string answer = WithoutLineBreaks(typed);
    const std::u16string& expected = exercise.Answer();
    // Which places count: the message's characters of a text; in a cryptogram
    // the cells its message was written into.
    std::vector<bool> counts(expected.size(), true);
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        const std::size_t message = MarkSpaces(exercise.sentence).size();
        const std::vector<std::uint32_t> order = BlockOrder(exercise.stencil);
        for (std::size_t i = 0; i < order.size() && i < counts.size(); ++i) {
            counts[order[i]] = i < message;
        }
    }
    CheckResult result;
    for (std::size_t at = 0; at < expected.size(); ++at) {
        if (!counts[at]) {
            continue;
        }
        ++result.compared;
        if (at >= answer.size() || Folded(answer[at]) != Folded(expected[at])) {
            ++result.wrong;
            if (result.first_wrong == 0) {
                result.first_wrong = at + 1;
            }
        }
    }
    return result;
}

}  // namespace zilmarin::classroom
