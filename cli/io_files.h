#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "common/file_bytes.h"
#include "common/input_bounds.h"

namespace zilmarin::cli {

// A refused input or a failure to read or write: its exit code (sysexits) and
// its message.
struct Failure {
    int exit_code = 0;
    std::string message;
};

// All bytes of a file, or of standard input for "-" or an empty path; more than
// `bound_bytes` (common/input_bounds.h) are refused.
struct ReadResult {
    InputBytes bytes;
    std::optional<Failure> failure;
};
ReadResult ReadInput(const std::string& path, std::size_t bound_bytes);

// Writes bytes to standard output (empty path or "-"), or to a file written
// whole or not at all (see WholeFileWriter).
std::optional<Failure> WriteOutput(const std::string& path, std::string_view bytes);
// The same for a command's whole result, its text encoded piece by piece.
std::optional<Failure> WriteOutput(const std::string& path, const Outcome& outcome);

// A file problem as the tool reports it: exit code and message.
Failure ReadingFailure(const std::string& path, const FileProblem& problem);
Failure WritingFailure(const std::string& path, const FileProblem& problem);

}  // namespace zilmarin::cli
