#include "cli/classroom_commands.h"

#include <sysexits.h>

#include <algorithm>

#include "cli/io_files.h"
#include "cli/messages.h"
#include "cli/text_input.h"
#include "cli/translation.h"
#include "common/classroom/answer_check.h"
#include "common/classroom/classroom_words.h"
#include "common/classroom/sentences.h"
#include "common/classroom/set_file.h"
#include "common/final_line_break.h"
#include "common/utf8.h"
#include "grille/key_format.h"
#include "grille/random_source.h"

namespace zilmarin::cli {

namespace {
using namespace classroom;

// A refusal's two parts on one line, as the tool's other messages are.
std::string OneLine(const PhraseLine& line) {
    std::string words = Words(line, ChosenLanguage());
    std::replace(words.begin(), words.end(), '\r', ' ');
    return words;
}

std::string Said(const PhraseLine& line) {
    return Words(line, ChosenLanguage()) + '\n';
}

// The teacher's own sentences, or the refusal of their file.
std::variant<std::vector<std::u16string>, Outcome> OwnSentences(const std::string& path) {
    const ReadResult read = ReadInput(path);
    if (read.failure) {
        return Refusal(read.failure->exit_code, read.failure->message);
    }
    auto sentences = ReadSentences(read.bytes.View());
    if (const auto* problem = std::get_if<SentenceFileProblem>(&sentences)) {
        return Refusal(EX_DATAERR, OneLine(SentenceFileLine(*problem)));
    }
    return std::get<std::vector<std::u16string>>(std::move(sentences));
}

std::string SetAsText(const std::vector<Exercise>& set) {
    std::string text = Said(AnswersHeading(set.front().code));
    for (const Exercise& exercise : set) {
        text += '\n';
        for (const PhraseLine& line : ExerciseLines(exercise)) {
            text += Said(line);
        }
    }
    return text;
}
}  // namespace

Outcome Worksheet(const WorksheetOptions& options) {
    SetRequest request;
    const auto kind = KindOfWord(options.kind);
    if (!kind) {
        return Refusal(EX_USAGE, Tr("--kind: decrypt, encrypt или break"));
    }
    request.kind = *kind;
    request.size = options.size;
    request.count = options.count;
    const bool english = options.language == "en";
    request.seed = options.seed.value_or(static_cast<std::uint32_t>(ClockSeed() % (kMaxSeed + 1)));
    if (options.sentences.empty()) {
        request.source =
            english ? SentenceSource::kBuiltInEnglish : SentenceSource::kBuiltInRussian;
    } else {
        request.source =
            english ? SentenceSource::kTeachersEnglish : SentenceSource::kTeachersRussian;
        auto own = OwnSentences(options.sentences);
        if (auto* refusal = std::get_if<Outcome>(&own)) {
            return std::move(*refusal);
        }
        request.own_sentences = std::get<std::vector<std::u16string>>(std::move(own));
    }
    auto made = MakeSet(request);
    if (const auto* problem = std::get_if<SetProblem>(&made)) {
        return Refusal(EX_DATAERR, OneLine(SetProblemLine(*problem)));
    }
    const auto& set = std::get<std::vector<Exercise>>(made);
    return {0, options.json ? SetFileText(request, set) : SetAsText(set), {}};
}

Outcome Check(const CheckOptions& options) {
    const auto code = ReadCode(options.code);
    if (!code) {
        return Refusal(EX_DATAERR, OneLine(BadCodeLine(options.code)));
    }
    std::vector<std::u16string> own;
    if (IsTeachers(code->sentences)) {
        if (options.set.empty()) {
            return Refusal(EX_USAGE, OneLine({Phrase::kCheckNeedsSet,
                                              {Quote{DecodeUtf8(CodeText(*code)).text}}}) +
                                         " (--set)");
        }
        const ReadResult read = ReadInput(options.set);
        if (read.failure) {
            return Refusal(read.failure->exit_code, read.failure->message);
        }
        const auto set = ReadSetFile(read.bytes.View());
        if (!set) {
            return Refusal(EX_DATAERR,
                           OneLine({Phrase::kSetBadFile, {Quote{DecodeUtf8(options.set).text}}}));
        }
        if (!IsInSet(*code, *set)) {
            return Refusal(EX_DATAERR, OneLine({Phrase::kCheckNotInSet,
                                                {Quote{DecodeUtf8(CodeText(*code)).text}}}));
        }
        own = set->own_sentences;
    }
    auto exercise = MakeExercise(*code, own);
    if (const auto* problem = std::get_if<SetProblem>(&exercise)) {
        return Refusal(EX_DATAERR, OneLine(SetProblemLine(*problem)));
    }
    std::u16string answer;
    if (options.answer) {
        Utf8Decoding decoded = DecodeUtf8(*options.answer);
        if (decoded.bad_byte_offset) {
            return Refusal(EX_DATAERR, messages::NotUtf8("ANSWER", *decoded.bad_byte_offset));
        }
        answer = std::move(decoded.text);
    } else {
        TextInput input = ReadTextInput("-");
        if (!input.ok()) {
            return std::move(input.outcome);
        }
        answer = std::move(input.text);
    }
    const CheckResult result = CheckAnswer(std::get<Exercise>(exercise), answer);
    return {result.Right() ? 0 : 1, Said(CheckLine(result)), {}};
}

}  // namespace zilmarin::cli
