// A solve's report turned into lines: which sentences, with which values.
#include <algorithm>
#include <filesystem>

#include "common/letter_mistake_lines.h"
#include "common/rule_words.h"
#include "common/solve_words.h"
#include "common/utf8.h"

namespace zilmarin {

namespace {

using analysis::SolveResult;
using analysis::StopReason;

// An alternative's message is quoted up to this many characters.
constexpr std::size_t kQuotedLength = 40;

long long Count(std::size_t value) {
    return static_cast<long long>(value);
}

SolveLine MessageLine(const SolveResult& result) {
    const long long whole = Count(result.text.size());
    if (!result.padding) {
        // Nothing in the cryptogram showed fill (or its last block was not read).
        return {Phrase::kMessageWithoutSigns, {whole}};
    }
    if (!analysis::HasFill(result)) {
        return {Phrase::kMessageWhole, {whole}};
    }
    // A backwards message read back follows its fill.
    const bool fill_first = result.message_start > 0;
    if (*result.padding == analysis::PaddingKind::kNullLetter) {
        // The letter repeated is the fill's first character.
        const std::size_t fill_start = fill_first ? 0 : result.message_length;
        return {fill_first ? Phrase::kNullLetterThenMessage : Phrase::kMessageThenNullLetter,
                {Count(result.message_length), whole, Quote{result.text.substr(fill_start, 1)}}};
    }
    const Phrase fill = *result.padding == analysis::PaddingKind::kOwnLetters
                            ? Phrase::kFillOwnLetters
                            : Phrase::kFillProgram;
    return {fill_first ? Phrase::kFillThenMessage : Phrase::kMessageThenFill,
            {Count(result.message_length), whole, fill}};
}

// The start of a message, a whole character at its end, and "…" when cut.
Quote QuotedStart(std::u16string_view message) {
    std::u16string start(message.substr(0, kQuotedLength));
    if (!start.empty() && start.back() >= 0xD800 && start.back() <= 0xDBFF) {
        start.pop_back();
    }
    if (start.size() < message.size()) {
        start += u'…';
    }
    return Quote{std::move(start)};
}

SolveLine StopLine(const SolveResult& result) {
    const Decimal seconds{result.seconds, 1};
    switch (result.stop_reason) {
        case StopReason::kExhausted:
            return {Phrase::kStopExhausted, {seconds}};
        case StopReason::kConfirmed:
            return {Phrase::kStopConfirmed,
                    {seconds, static_cast<long long>(result.agreeing_restarts),
                     static_cast<long long>(result.restarts)}};
        case StopReason::kHeld:
            return {Phrase::kStopHeld, {seconds, static_cast<long long>(result.restarts)}};
        case StopReason::kRestartLimit:
            return {Phrase::kStopRestartLimit, {seconds, static_cast<long long>(result.restarts)}};
        case StopReason::kTimeLimit:
            return {Phrase::kStopTimeLimit, {seconds}};
        case StopReason::kCancelled:
            return {Phrase::kStopCancelled, {seconds}};
        case StopReason::kUnreadable:
            return {Phrase::kUnreadable, {seconds}};
    }
    return {Phrase::kStopCancelled, {seconds}};
}

}  // namespace

std::vector<SolveLine> VerdictLines(
    const SolveResult& result, const std::optional<analysis::ShortMessageWarning>& warned_before) {
    std::vector<SolveLine> lines;
    const Decimal confidence{result.confidence, 2};
    if (result.stop_reason == StopReason::kUnreadable) {
        // Where a message of nonsense ends, what reads about as badly, or how
        // little it is trusted would only mislead: the text does not read, and
        // that is the whole verdict.
        return {StopLine(result)};
    }
    lines.push_back(
        {analysis::Convincing(result) ? Phrase::kConfident : Phrase::kNotConfident, {confidence}});
    if (!result.missing_cribs.empty()) {
        lines.push_back({Phrase::kMissingKnown, {Quote{result.missing_cribs.front()}}});
    }
    if (!analysis::IsWindowsGrille(result.convention)) {
        lines.push_back(ConventionLine(result.convention));
    }
    using MistakeKind = analysis::WritingMistake::Kind;
    if (result.mistake && (result.mistake->kind == MistakeKind::kLetterMissing ||
                           result.mistake->kind == MistakeKind::kLetterExtra)) {
        // A letter's line names its block and its place in it too.
        AppendMistakeLines(result, lines);
    } else {
        for (const std::optional<SolveLine>& line :
             {MistakeLine(result), MistakeBlockLine(result)}) {
            if (line) {
                lines.push_back(*line);
            }
        }
    }
    lines.push_back(MessageLine(result));
    if (result.message_length < result.shortest_unique_message) {
        lines.push_back({Phrase::kTooShort, {Count(result.shortest_unique_message)}});
    } else if (warned_before && analysis::Convincing(result)) {
        // The warning guessed the message from the fill's marks alone; the text
        // found says otherwise, and the user has read both.
        lines.push_back({Phrase::kWarningLifted,
                         {Count(result.message_length), Count(result.shortest_unique_message)}});
    }
    if (!result.alternatives.empty()) {
        const analysis::Alternative& closest = result.alternatives.front();
        lines.push_back({Phrase::kAlternatives,
                         {Count(result.alternatives.size()), Decimal{closest.behind, 1},
                          QuotedStart(analysis::MessageOf(closest))}});
    }
    lines.push_back(StopLine(result));
    if (result.order_close) {
        lines.push_back({Phrase::kOrderClose, {Decimal{result.order_margin, 1}}});
    }
    return lines;
}

SolveLine ShortMessageLine(const analysis::ShortMessageWarning& warning) {
    return {Phrase::kShortMessage,
            {Count(warning.fill_estimate), Count(warning.message_estimate),
             Count(warning.shortest_unique), static_cast<long long>(warning.size)}};
}

SolveLine ProgressLine(double seconds, double limit) {
    if (limit <= 0) {
        return {Phrase::kElapsed, {Decimal{seconds, 1}}};
    }
    return {Phrase::kElapsedAndLeft,
            {Decimal{seconds, 1}, Decimal{std::max(0.0, limit - seconds), 0}}};
}

namespace {

// A file's path as the system gave it: UTF-8 where it is, its bytes one by one
// where it is not, so that any name can be shown.
std::u16string PathText(const std::string& path) {
    Utf8Decoding decoded = DecodeUtf8(path);
    if (!decoded.bad_byte_offset) {
        return std::move(decoded.text);
    }
    std::u16string bytes;
    for (const unsigned char byte : path) {
        bytes += static_cast<char16_t>(byte);
    }
    return bytes;
}

Phrase ModelPhrase(analysis::ModelProblem problem) {
    using Problem = analysis::ModelProblem;
    switch (problem) {
        case Problem::kNotFound:
            return Phrase::kRefuseModelNotFound;
        case Problem::kCannotOpen:
            return Phrase::kRefuseModelCannotOpen;
        case Problem::kNotAModel:
            return Phrase::kRefuseModelNotAModel;
        case Problem::kOtherVersion:
            return Phrase::kRefuseModelOtherVersion;
        case Problem::kDamaged:
            return Phrase::kRefuseModelDamaged;
        case Problem::kOtherLanguage:
            return Phrase::kRefuseModelOtherLanguage;
        case Problem::kNotInFolder:
            return Phrase::kRefuseModelNotInFolder;
        case Problem::kFolderMissing:
            return Phrase::kRefuseModelFolderMissing;
        case Problem::kDanglingLink:
            return Phrase::kRefuseModelDanglingLink;
        case Problem::kLinkLoop:
            return Phrase::kRefuseModelLinkLoop;
        case Problem::kNotAFile:
            return Phrase::kRefuseModelNotAFile;
        case Problem::kTooLarge:
            return Phrase::kRefuseModelTooLarge;
        case Problem::kChecksum:
            return Phrase::kRefuseModelChecksum;
        case Problem::kNotALanguage:
            return Phrase::kRefuseModelNotALanguage;
    }
    return Phrase::kRefuseModelDamaged;
}

// The model and why: the folder and the name where the folder the user named
// has no such model, the bound where the file is too large.
SolveLine ModelRefusalLine(const analysis::SolveRefusal& refusal) {
    using Problem = analysis::ModelProblem;
    const std::filesystem::path path(refusal.model_file);
    const Phrase phrase = ModelPhrase(refusal.model_problem);
    switch (refusal.model_problem) {
        case Problem::kNotInFolder:
            return {phrase,
                    {Quote{PathText(path.parent_path().string())},
                     Quote{PathText(path.filename().string())}}};
        case Problem::kFolderMissing:
            return {phrase, {Quote{PathText(path.parent_path().string())}}};
        case Problem::kTooLarge:
            return {phrase,
                    {Quote{PathText(refusal.model_file)},
                     static_cast<long long>(analysis::kLargestModelMegabytes)}};
        default:
            return {phrase, {Quote{PathText(refusal.model_file)}}};
    }
}

}  // namespace

std::optional<SolveLine> RefusalLine(const analysis::SolveRefusal& refusal) {
    using Kind = analysis::SolveRefusal::Kind;
    switch (refusal.kind) {
        case Kind::kEmpty:
            return SolveLine{Phrase::kRefuseEmpty, {}};
        case Kind::kNoGrilleFits:
            return LengthRefusalLine(refusal);
        case Kind::kModelMissing:
            return ModelRefusalLine(refusal);
        case Kind::kWordCannotFit:
            return SolveLine{Phrase::kRefuseWord, {Quote{refusal.word}}};
        case Kind::kKnownCells:
        case Kind::kKnownCellsMismatch:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zilmarin
