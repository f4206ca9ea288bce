/*
 * Carries the two classroom flows from a user's choices to something that can be shown: making a
 * set, and checking an answer by its code. Each step gives either a value or a problem, and the
 * first problem ends the flow as a phrase for the user. A check makes the exercise again from the
 * code and compares the answer with that, so a teacher's sentences have to be in hand before
 * MakeExercise is called.
 */
#include "common/classroom/requests.h"

#include "common/classroom/answer_check.h"
#include "common/classroom/classroom_words.h"
#include "common/classroom/sentences.h"
#include "common/classroom/set_file.h"
#include "common/utf8.h"

namespace zilmarin::classroom {

std::variant<std::vector<Exercise>, PhraseLine> MakeSetOf(
    SetRequest& request, const std::optional<std::string_view>& sentences_file) {
    const bool english = IsEnglish(request.source);
    // The request is the caller's and may hold sentences from an earlier call. They go first, so
    // none are left when the new file is refused.
    request.own_sentences.clear();
    if (!sentences_file) {
        // Only the language of the caller's choice counts: kTeachersRussian without a file becomes
        // kBuiltInRussian.
        request.source =
            english ? SentenceSource::kBuiltInEnglish : SentenceSource::kBuiltInRussian;
    } else {
        request.source =
            english ? SentenceSource::kTeachersEnglish : SentenceSource::kTeachersRussian;
        auto sentences = ReadSentences(*sentences_file);
        if (const auto* problem = std::get_if<SentenceFileProblem>(&sentences)) {
            return SentenceFileLine(*problem);
        }
        request.own_sentences = std::get<std::vector<std::u16string>>(std::move(sentences));
    }
    auto made = MakeSet(request);
    if (const auto* problem = std::get_if<SetProblem>(&made)) {
        return SetProblemLine(*problem);
    }
    return std::get<std::vector<Exercise>>(std::move(made));
}

CodeCheck CheckByCode(std::string_view typed_code, std::u16string_view answer,
                      const std::optional<GivenSetFile>& set_file) {
    using Outcome = CodeCheck::Outcome;
    const auto code = ReadCode(typed_code);
    if (!code) {
        return {Outcome::kBadCode, BadCodeLine(typed_code)};
    }
    // Written again from the code as read, so a refusal shows it in its regular form, not as
    // typed.
    const Quote code_text{DecodeUtf8(CodeText(*code)).text};
    std::vector<std::u16string> own;
    if (IsTeachers(code->sentences)) {
        if (!set_file) {
            return {Outcome::kNeedsSet, {Phrase::kCheckNeedsSet, {code_text}}};
        }
        const auto set = ReadSetFile(set_file->bytes);
        if (!set) {
            return {Outcome::kBadSetFile, {Phrase::kSetBadFile, {Quote{set_file->name}}}};
        }
        // Has to come before MakeExercise: a code with another seed would make an exercise from
        // these sentences too, but not the one on the student's sheet.
        if (!IsInSet(*code, *set)) {
            return {Outcome::kNotInSet, {Phrase::kCheckNotInSet, {code_text}}};
        }
        own = set->own_sentences;
    }
    const auto exercise = MakeExercise(*code, own);
    if (const auto* problem = std::get_if<SetProblem>(&exercise)) {
        return {Outcome::kNoExercise, SetProblemLine(*problem)};
    }
    const CheckResult result = CheckAnswer(std::get<Exercise>(exercise), answer);
    return {result.Right() ? Outcome::kRight : Outcome::kWrong, CheckLine(result),
            CheckDetails(result)};
}

}  // namespace zilmarin::classroom
