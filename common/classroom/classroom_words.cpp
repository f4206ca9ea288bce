/*
 * Turns the classroom's results, problems and exercises into catalogue phrases with their
 * arguments, leaving the wording to the catalogue. A check is told in two steps that share one
 * limit: CheckLine gives the headline, and CheckDetails the slips one by one when they are few
 * enough to name. Places and passes counted from 0 in the data become numbers from 1 here, so
 * callers must not add 1 themselves. The order and type of the arguments are part of each phrase's
 * contract.
 */
#include "common/classroom/classroom_words.h"

#include <array>

#include "common/utf8.h"
#include "grille/key_format.h"

namespace zilmarin::classroom {

namespace {
// Numbers go into a phrase as long long; a size_t would not convert inside the braces without this
// cast.
long long Number(std::size_t value) {
    return static_cast<long long>(value);
}
Quote QuoteOf(std::string_view utf8) {
    return Quote{DecodeUtf8(utf8).text};
}
}  // namespace

Phrase KindPhrase(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::kDecrypt:
            return Phrase::kWorkDecrypt;
        case ExerciseKind::kEncrypt:
            return Phrase::kWorkEncrypt;
        case ExerciseKind::kBreak:
            return Phrase::kWorkBreak;
    }
    // Reached only by a value outside the three kinds, which then reads as decryption.
    return Phrase::kWorkDecrypt;
}

namespace {
using EditKind = AnswerEdit::Kind;

// A character as the check names it: a space as "_", as the sheets write it.
Quote CharacterOf(char16_t unit) {
    return Quote{std::u16string(1, unit == u' ' ? u'_' : unit)};
}

PhraseLine SlipLine(const AnswerEdit& edit, bool cryptogram) {
    const long long place = Number(edit.place + 1);
    switch (edit.kind) {
        case EditKind::kMissing:
            if (!cryptogram) {
                return {Phrase::kCheckCharMissing, {place, CharacterOf(edit.expected)}};
            }
            // A cell left out is told by the cell before it: edit.place 4 is the fifth cell, so
            // the number passed is 4. The first cell has none before it and needs a phrase of its
            // own.
            if (edit.place == 0) {
                return {Phrase::kCheckFirstCellMissing, {CharacterOf(edit.expected)}};
            }
            return {Phrase::kCheckCellMissing, {place - 1, CharacterOf(edit.expected)}};
        case EditKind::kExtra:
            return {cryptogram ? Phrase::kCheckCellExtra : Phrase::kCheckCharExtra,
                    {place, CharacterOf(edit.typed)}};
        // Passes the expected character, not the typed one, so a doubled letter is shown as the
        // right text writes it even if the student used the other case.
        case EditKind::kDoubled:
            return {cryptogram ? Phrase::kCheckCellDoubled : Phrase::kCheckCharDoubled,
                    {place, CharacterOf(edit.expected)}};
        case EditKind::kChanged:
            return {cryptogram ? Phrase::kCheckCellChanged : Phrase::kCheckCharChanged,
                    {place, CharacterOf(edit.typed), CharacterOf(edit.expected)}};
        // A swap at edit.place 2 names cells 3 and 4, with the characters that belong there in
        // that order.
        case EditKind::kSwapped:
            return {cryptogram ? Phrase::kCheckCellsSwapped : Phrase::kCheckCharsSwapped,
                    {place, place + 1, CharacterOf(edit.expected), CharacterOf(edit.next)}};
    }
    return {Phrase::kNothing, {}};
}

// Positions run from 0 to 3, so {0, 3, 1, 2} reads "1, 4, 2, 3". Each must give a single digit, as
// it is added straight to u'1'.
Quote PositionsOf(const std::array<int, 4>& positions) {
    std::u16string text;
    for (const int position : positions) {
        text += text.empty() ? u"" : u", ";
        text += static_cast<char16_t>(u'1' + position);
    }
    return Quote{text};
}

// The four parts in another order of positions. A stencil turned the wrong
// way once, from the first or the second position, comes to a used position
// and is turned on, the wrong way, to the first free one; turned the right
// way again after it, it gives 1, 4, 2, 3 or 1, 2, 4, 3.
PhraseLine PositionsLine(const std::array<int, 4>& positions) {
    // The second pass lands on 4 instead of 2; turning the right way from 4 meets 1, already used,
    // then 2, and the last pass takes 3.
    if (positions == std::array{0, 3, 1, 2}) {
        return {Phrase::kCheckWrongTurn, {Phrase::kCheckSecond, PositionsOf(positions)}};
    }
    // The first turn is right, from 1 to 2. The wrong one from 2 meets 1, already used, and goes
    // on to 4, which leaves 3 for last.
    if (positions == std::array{0, 1, 3, 2}) {
        return {Phrase::kCheckWrongTurn, {Phrase::kCheckThird, PositionsOf(positions)}};
    }
    // Each turn went the wrong way, 1, 4, 3, 2: the phrase says it all, so no positions are
    // listed.
    if (positions == std::array{0, 3, 2, 1}) {
        return {Phrase::kCheckCounterClockwise, {}};
    }
    return {Phrase::kCheckPassesOutOfOrder, {PositionsOf(positions)}};
}

PhraseLine WritingLine(const BlockMistake& mistake) {
    using Kind = BlockMistake::Kind;
    switch (mistake.kind) {
        // The second number is the pass before, counted in a ring: pass 2 gives 3 and 2, pass 0
        // gives 1 and 4. Adding 3 instead of taking 1 away keeps the sum from falling below zero.
        case Kind::kPassInPreviousOrder:
            return {Phrase::kCheckPassInPreviousOrder,
                    {static_cast<long long>(mistake.pass + 1),
                     static_cast<long long>((mistake.pass + 3) % 4 + 1)}};
        case Kind::kRowTwice:
            return {
                Phrase::kCheckRowTwice,
                {static_cast<long long>(mistake.row + 1), static_cast<long long>(mistake.row + 2)}};
        case Kind::kRowLeftOut:
            return {Phrase::kCheckRowLeftOut, {static_cast<long long>(mistake.row + 1)}};
        // Whatever kind has no case above is told as an order of positions, so a new kind of
        // mistake needs its own case.
        default:
            return PositionsLine(mistake.positions);
    }
}
}  // namespace

PhraseLine CheckLine(const CheckResult& result) {
    if (result.Right()) {
        return {Phrase::kCheckRight, {}};
    }
    // Must come before the tests on edits: once a writing mistake is named, edits hold only the
    // slips beside it, while wrong and first_wrong still measure against the faultless cryptogram.
    if (result.writing) {
        return WritingLine(*result.writing);
    }
    // Counts edits, not wrong: "BACD" for "ABCD" is one swap, though wrong is 2 because neither
    // character is in its place.
    if (result.edits.size() == 1) {
        return {Phrase::kCheckOneSlip, {}};
    }
    if (result.edits.size() <= kMostSlipsNamed) {
        return {Phrase::kCheckSlips, {Number(result.edits.size())}};
    }
    return {result.cryptogram ? Phrase::kCheckWrongCells : Phrase::kCheckWrong,
            {Number(result.first_wrong), Number(result.wrong), Number(result.compared)}};
}

std::vector<PhraseLine> CheckDetails(const CheckResult& result) {
    std::vector<PhraseLine> lines;
    // The same limit as in CheckLine, so an answer told only by its totals gets no list of slips
    // after it.
    if (result.Right() || result.edits.size() > kMostSlipsNamed) {
        return lines;
    }
    // An answer that the writing mistake explains completely has no edits, and so no details at
    // all.
    if (result.writing && !result.edits.empty()) {
        lines.push_back({Phrase::kCheckBesides, {}});
    }
    for (const AnswerEdit& edit : result.edits) {
        lines.push_back(SlipLine(edit, result.cryptogram));
    }
    return lines;
}

PhraseLine BadCodeLine(std::string_view typed) {
    return {Phrase::kCheckBadCode, {QuoteOf(typed)}};
}

PhraseLine SetProblemLine(const SetProblem& problem) {
    using Kind = SetProblem::Kind;
    switch (problem.kind) {
        case Kind::kSize:
            return {Phrase::kSetSize, {}};
        case Kind::kCount:
            return {Phrase::kSetCount, {}};
        case Kind::kSeed:
            return {Phrase::kSetSeed, {}};
        case Kind::kNoSentences:
            return {Phrase::kSetEmpty, {}};
        // Both kinds pass the same five arguments, so their two phrases must keep them in the same
        // order.
        case Kind::kTooLong:
        case Kind::kTooShort:
            return {problem.kind == Kind::kTooLong ? Phrase::kSetTooLong : Phrase::kSetTooShort,
                    {Number(problem.index), Quote{problem.sentence}, Number(problem.length),
                     static_cast<long long>(problem.size), Number(problem.limit)}};
        case Kind::kNoneFits:
            return {Phrase::kSetNoneFits, {Number(problem.limit)}};
        case Kind::kNoneLongEnough:
            return {Phrase::kSetNoneLongEnough,
                    {static_cast<long long>(problem.size), Number(problem.limit)}};
    }
    return {Phrase::kSetSize, {}};
}

PhraseLine SentenceFileLine(const SentenceFileProblem& problem) {
    // The line number is used for this kind alone; any other gives the phrase that SetProblemLine
    // uses for a set with no sentences.
    if (problem.kind == SentenceFileProblem::Kind::kNotText) {
        return {Phrase::kSetNotText, {Number(problem.line)}};
    }
    return {Phrase::kSetEmpty, {}};
}

PhraseLine AnswersHeading(const ExerciseCode& code) {
    return {Phrase::kWorkAnswers,
            {KindPhrase(code.kind), static_cast<long long>(code.size),
             static_cast<long long>(code.seed)}};
}

std::vector<PhraseLine> ExerciseLines(const Exercise& exercise) {
    std::vector<PhraseLine> lines{
        {Phrase::kWorkStudent,
         {static_cast<long long>(exercise.code.student), QuoteOf(CodeText(exercise.code))}},
        {Phrase::kWorkKey, {Quote{KeyText(exercise.stencil)}}}};
    // The student encrypts the prepared text, fill included, so the sheet shows that and not the
    // bare sentence. The other two kinds start from the cryptogram, and only a break adds the
    // known word.
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        lines.push_back({Phrase::kWorkTextIs, {Quote{exercise.prepared}}});
    } else {
        lines.push_back({Phrase::kWorkCryptogramIs, {Quote{exercise.cryptogram}}});
    }
    if (exercise.code.kind == ExerciseKind::kBreak) {
        lines.push_back({Phrase::kWorkKnownWord, {Quote{exercise.known_word}}});
    }
    // CheckAnswer compares a decryption or a break with this same Answer(), so the sheet and the
    // check agree.
    lines.push_back({Phrase::kWorkAnswerIs, {Quote{exercise.Answer()}}});
    return lines;
}

}  // namespace zilmarin::classroom
