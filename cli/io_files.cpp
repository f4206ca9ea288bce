#include "cli/io_files.h"

#include <sysexits.h>
#include <unistd.h>

#include <cstring>

#include "cli/messages.h"
#include "common/utf8.h"

namespace zilmarin::cli {

namespace {
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

std::string Shown(const std::string& path) {
    return IsStandardStream(path) ? "-" : path;
}
}  // namespace

Failure ReadingFailure(const std::string& path, const FileProblem& problem) {
    const std::string reason = std::strerror(problem.error_number);
    const int code = InputExitCode(problem);
    if (problem.kind == FileProblem::Kind::kTooLarge) {
        return {code, messages::TooLarge(Shown(path), Megabytes(problem.bound_bytes))};
    }
    if (problem.stage == FileProblem::Stage::kOpening) {
        return {code, messages::CannotOpen(path, reason)};
    }
    return {code, messages::CannotRead(Shown(path), reason)};
}

Failure WritingFailure(const std::string& path, const FileProblem& problem) {
    const std::string reason = std::strerror(problem.error_number);
    if (problem.stage == FileProblem::Stage::kOpening) {
        return {OutputExitCode(problem), messages::CannotCreate(path, reason)};
    }
    return {OutputExitCode(problem), messages::CannotWrite(Shown(path), reason)};
}

ReadResult ReadInput(const std::string& path, std::size_t bound_bytes) {
    FileReading file =
        ReadFileBytes(path, {.bound_bytes = bound_bytes, .standard_input_for_dash = true});
    ReadResult result{std::move(file.bytes), std::nullopt};
    if (file.problem) {
        result.failure = ReadingFailure(path, *file.problem);
    }
    return result;
}

std::optional<Failure> WriteOutput(const std::string& path, const Outcome& outcome) {
    // 64 Ki code units: a piece of at most 192 KiB, which stays in the cache.
    constexpr std::size_t kPieceUnits = std::size_t{1} << 16;
    if (IsStandardStream(path)) {
        std::optional<FileProblem> problem = WriteAllTo(STDOUT_FILENO, outcome.output);
        if (!problem) {
            WriteUtf8InPieces(outcome.text, kPieceUnits, [&](std::string_view piece) {
                problem = WriteAllTo(STDOUT_FILENO, piece);
                return !problem;
            });
        }
        if (!problem) {
            problem = WriteAllTo(STDOUT_FILENO, outcome.text_end);
        }
        return problem ? std::optional(WritingFailure(path, *problem)) : std::nullopt;
    }
    WholeFileWriter file(path);
    if (file.Write(outcome.output) &&
        WriteUtf8InPieces(outcome.text, kPieceUnits,
                          [&](std::string_view piece) { return file.Write(piece); })) {
        file.Write(outcome.text_end);
    }
    if (const std::optional<FileProblem> problem = file.Commit()) {
        return WritingFailure(path, *problem);
    }
    return std::nullopt;
}

std::optional<Failure> WriteOutput(const std::string& path, std::string_view bytes) {
    const std::optional<FileProblem> problem =
        IsStandardStream(path) ? WriteAllTo(STDOUT_FILENO, bytes) : WriteFileWhole(path, bytes);
    if (problem) {
        return WritingFailure(path, *problem);
    }
    return std::nullopt;
}

}  // namespace zilmarin::cli
