#include "cli/classroom_commands.h"

#include <sysexits.h>

#include <algorithm>

#include "cli/io_files.h"
#include "cli/messages.h"
#include "cli/text_input.h"
#include "cli/translation.h"
#include "common/classroom/classroom_words.h"
#include "common/classroom/requests.h"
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
        return Refusal(EX_USAGE,
                       messages::BadChoice("--kind", options.kind, "decrypt, encrypt, break"));
    }
    if (options.language != "ru" && options.language != "en") {
        return Refusal(EX_USAGE, messages::BadChoice("--language", options.language, "ru, en"));
    }
    request.kind = *kind;
    request.size = options.size;
    request.count = options.count;
    request.source = options.language == "en" ? SentenceSource::kBuiltInEnglish
                                              : SentenceSource::kBuiltInRussian;
    request.seed = options.seed.value_or(static_cast<std::uint32_t>(ClockSeed() % (kMaxSeed + 1)));
    std::optional<ReadResult> sentences;
    if (!options.sentences.empty()) {
        sentences = ReadInput(options.sentences, kSentencesFileBound);
        if (sentences->failure) {
            return Refusal(sentences->failure->exit_code, sentences->failure->message);
        }
    }
    const auto made =
        MakeSetOf(request, sentences ? std::optional(sentences->bytes.View()) : std::nullopt);
    if (const auto* refusal = std::get_if<PhraseLine>(&made)) {
        return Refusal(EX_DATAERR, OneLine(*refusal));
    }
    const auto& set = std::get<std::vector<Exercise>>(made);
    return {0, options.json ? SetFileText(request, set) : SetAsText(set), {}};
}

Outcome Check(const CheckOptions& options) {
    // A code that is no exercise's is refused before an answer is read.
    if (!ReadCode(options.code)) {
        return Refusal(EX_DATAERR, OneLine(CheckByCode(options.code, {}, std::nullopt).line));
    }
    std::optional<ReadResult> set;
    if (!options.set.empty()) {
        set = ReadInput(options.set, kSetFileBound);
        if (set->failure) {
            return Refusal(set->failure->exit_code, set->failure->message);
        }
    }
    std::u16string answer;
    if (options.answer) {
        Utf8Decoding decoded = DecodeUtf8(*options.answer);
        if (decoded.bad_byte_offset) {
            return Refusal(EX_DATAERR, messages::NotUtf8("ANSWER", *decoded.bad_byte_offset));
        }
        answer = std::move(decoded.text);
    } else {
        TextInput input = ReadTextInput("-", kAnswerBound);
        if (!input.ok()) {
            return std::move(input.outcome);
        }
        answer = std::move(input.text);
    }
    const CodeCheck check = CheckByCode(
        options.code, answer,
        set ? std::optional(GivenSetFile{set->bytes.View(), DecodeUtf8(options.set).text})
            : std::nullopt);
    switch (check.outcome) {
        case CodeCheck::Outcome::kRight:
            return {0, Said(check.line), {}};
        case CodeCheck::Outcome::kWrong: {
            std::string said = Said(check.line);
            for (const PhraseLine& detail : check.details) {
                said += Said(detail);
            }
            return {1, said, {}};
        }
        case CodeCheck::Outcome::kNeedsSet:
            return Refusal(EX_USAGE, OneLine(check.line) + " (--set)");
        default:
            return Refusal(EX_DATAERR, OneLine(check.line));
    }
}

}  // namespace zilmarin::cli
