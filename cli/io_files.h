#pragma once

#include <optional>
#include <string>

namespace zilmarin::cli {

// A refused input or a failure to read or write: its exit code (sysexits) and
// its message.
struct Failure {
    int exit_code = 0;
    std::string message;
};

// All bytes of a file, or of standard input for "-" or an empty path.
struct ReadResult {
    std::string bytes;
    std::optional<Failure> failure;
};
ReadResult ReadInput(const std::string& path);

// Writes bytes to standard output (empty path or "-"), or to a file through a
// temporary file beside it and a rename, so that a failure never leaves half a
// file and an existing file is either kept or wholly replaced.
std::optional<Failure> WriteOutput(const std::string& path, const std::string& bytes);

}  // namespace zilmarin::cli
