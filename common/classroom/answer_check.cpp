#include "common/classroom/answer_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "grille/blocks.h"

namespace zilmarin::classroom {

namespace {
std::u16string WithoutLineBreaks(std::u16string_view text) {
    std::u16string kept;
    for (const char16_t unit : text) {
        if (unit != u'\r' && unit != u'\n') {
            kept += unit;
        }
    }
    return kept;
}

// A cryptogram written with a mistake (or none): its characters, and which of
// them are the message's.
struct Writing {
    std::u16string text;
    std::vector<bool> counts;
};

Writing WritingOf(const Exercise& exercise, const std::vector<std::uint32_t>& sources) {
    const std::size_t message = MarkSpaces(exercise.sentence).size();
    Writing writing;
    for (const std::uint32_t source : sources) {
        writing.text += exercise.prepared[source];
        writing.counts.push_back(source < message);
    }
    return writing;
}

std::vector<std::uint32_t> FaultlessSources(const Stencil& stencil) {
    const std::vector<std::uint32_t> order = BlockOrder(stencil);
    std::vector<std::uint32_t> sources(order.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        sources[order[at]] = static_cast<std::uint32_t>(at);
    }
    return sources;
}

// The counting characters not written right in their place, and those added:
// a cryptogram's slips in its fill alone still make it wrong, as they move
// the characters after them.
CheckResult ResultOf(const Alignment& alignment, std::size_t compared) {
    CheckResult result;
    result.compared = compared;
    std::size_t added = 0;
    for (const AnswerEdit& edit : alignment.edits) {
        added += edit.kind == AnswerEdit::Kind::kExtra || edit.kind == AnswerEdit::Kind::kDoubled;
    }
    result.wrong = std::min(compared, compared - alignment.matched + added);
    if (alignment.slips > 0 && result.wrong == 0 && compared > 0) {
        result.wrong = 1;
    }
    result.first_wrong = result.wrong == 0 ? 0 : alignment.edits.front().place + 1;
    result.edits = alignment.edits;
    return result;
}

std::size_t Counting(const std::vector<bool>& counts) {
    return static_cast<std::size_t>(std::count(counts.begin(), counts.end(), true));
}

// An encryption's answer against the faultless cryptogram and against each
// mistake in writing it: the mistake is named when writing with it explains
// the answer, to a few slips, better than writing without.
CheckResult CheckEncryption(const Exercise& exercise, std::u16string_view answer) {
    const Writing faultless = WritingOf(exercise, FaultlessSources(exercise.stencil));
    const std::size_t compared = Counting(faultless.counts);
    const Alignment plain = Align(faultless.text, faultless.counts, answer);
    CheckResult result = ResultOf(plain, compared);
    result.cryptogram = true;
    if (plain.slips == 0) {
        return result;
    }
    std::size_t fewest = std::min(plain.slips, kMostSlipsNamed + 1);
    for (const BlockMistake& mistake : WritingMistakes(exercise.code.size)) {
        const Writing mistaken = WritingOf(exercise, MistakenSources(exercise.stencil, mistake));
        const Alignment alignment = Align(mistaken.text, mistaken.counts, answer, fewest - 1);
        if (alignment.slips < fewest) {
            fewest = alignment.slips;
            result.writing = mistake;
            result.edits = alignment.edits;
        }
        if (fewest == 0) {
            break;
        }
    }
    return result;
}
}  // namespace

CheckResult CheckAnswer(const Exercise& exercise, std::u16string_view typed) {
    const std::u16string answer = WithoutLineBreaks(typed);
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        return CheckEncryption(exercise, answer);
    }
    const std::u16string& expected = exercise.Answer();
    const std::vector<bool> counts(expected.size(), true);
    return ResultOf(Align(expected, counts, answer), expected.size());
}

}  // namespace zilmarin::classroom
