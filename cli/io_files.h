#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zilmarin::cli {

// A refused input or a failure to read or write: its exit code (sysexits) and
// its message.
struct Failure {
    int exit_code = 0;
    std::string message;
};

// The bytes of an input: a regular file mapped into memory as it is (no copy,
// no zeroed buffer to fill), or what a pipe or terminal gave, read into a string.
class InputBytes {
public:
    InputBytes() = default;
    explicit InputBytes(std::string read) : read_(std::move(read)) {}
    InputBytes(const void* mapping, std::size_t size);
    InputBytes(InputBytes&& other) noexcept;
    InputBytes& operator=(InputBytes&& other) noexcept;
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;
    ~InputBytes() { Release(); }

    std::string_view View() const;
    // Gives the memory back at once.
    void Release();

private:
    const void* mapping_ = nullptr;
    std::size_t mapped_size_ = 0;
    std::string read_;
};

// All bytes of a file, or of standard input for "-" or an empty path.
struct ReadResult {
    InputBytes bytes;
    std::optional<Failure> failure;
};
ReadResult ReadInput(const std::string& path);

// Writes bytes to standard output (empty path or "-"), or to a file through a
// temporary file beside it and a rename, so that a failure never leaves half a
// file and an existing file is either kept or wholly replaced.
std::optional<Failure> WriteOutput(const std::string& path, const std::string& bytes);

}  // namespace zilmarin::cli
