#include "common/classroom/classroom_words.h"

#include <cstdio>

#include "common/quoting.h"
#include "common/utf8.h"
#include "grille/key_format.h"

namespace zilmarin::classroom {

namespace {
long long Number(std::size_t value) {
    return static_cast<long long>(value);
}
// What was typed as it was typed: bytes that are no UTF-8 are quoted by
// their codes rather than dropped with the rest of the text.
Quote QuoteOf(std::string_view utf8) {
    Utf8Decoding decoded = DecodeUtf8(utf8);
    return Quote{decoded.bad_byte_offset ? DecodeUtf8(QuotedBytes(utf8)).text
                                         : std::move(decoded.text)};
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
    return Phrase::kWorkDecrypt;
}

PhraseLine CheckLine(const CheckResult& result) {
    if (result.Right()) {
        return {Phrase::kCheckRight, {}};
    }
    return {Phrase::kCheckWrong,
            {Number(result.first_wrong), Number(result.wrong), Number(result.compared)}};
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
    if (problem.kind == SentenceFileProblem::Kind::kNotText) {
        return {Phrase::kSetNotText, {Number(problem.line)}};
    }
    if (problem.kind == SentenceFileProblem::Kind::kNotOneCell) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(problem.character));
        std::u16string character;
        if (problem.character > 0xFFFF) {
            character += static_cast<char16_t>(0xD800 + ((problem.character - 0x10000) >> 10));
            character += static_cast<char16_t>(0xDC00 + ((problem.character - 0x10000) & 0x3FF));
        } else {
            character += static_cast<char16_t>(problem.character);
        }
        return {Phrase::kSetNotOneCell,
                {Number(problem.line), Quote{DecodeUtf8(code).text}, Quote{character}}};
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
    if (exercise.code.kind == ExerciseKind::kEncrypt) {
        lines.push_back({Phrase::kWorkTextIs, {Quote{exercise.prepared}}});
    } else {
        lines.push_back({Phrase::kWorkCryptogramIs, {Quote{exercise.cryptogram}}});
    }
    if (exercise.code.kind == ExerciseKind::kBreak) {
        lines.push_back({Phrase::kWorkKnownWord, {Quote{exercise.known_word}}});
    }
    lines.push_back({Phrase::kWorkAnswerIs, {Quote{exercise.Answer()}}});
    return lines;
}

}  // namespace zilmarin::classroom
