#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_problem.h"

namespace zilmarin {

// The bytes of an input, a file's or what a pipe or terminal gave, read whole.
class InputBytes {
public:
    InputBytes() = default;
    explicit InputBytes(std::string read) : read_(std::move(read)) {}
    InputBytes(InputBytes&& other) noexcept = default;
    InputBytes& operator=(InputBytes&& other) noexcept = default;
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;

    std::string_view View() const { return read_; }
    // Gives the memory back at once.
    void Release() { std::string().swap(read_); }

private:
    std::string read_;
};

struct FileReading {
    InputBytes bytes;
    std::optional<FileProblem> problem;
};

// All bytes of a file; of standard input for "-" or an empty path when
// `standard_input_for_dash` is set (the command line's convention).
FileReading ReadFileBytes(const std::string& path, bool standard_input_for_dash = false);

// A file written whole or not at all: the bytes go to a new file beside the
// target, which Commit syncs to the disk and renames over the target, so that a
// failure or a crash leaves the target either as it was or wholly replaced. An
// existing file keeps its permissions; a new one gets the usual ones (0666 less
// the umask). A symbolic link is written through to the file it names, made if
// it is missing, as a shell's redirection does. Uncommitted, the new file is
// removed.
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Set when the new file could not be made, or a write failed.
    const std::optional<FileProblem>& Problem() const { return problem_; }
    // Appends bytes; false (and a Problem) once anything has failed.
    bool Write(std::string_view bytes);
    std::optional<FileProblem> Commit();

private:
    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    std::optional<FileProblem> problem_;
};

// The bytes as the whole content of the file, through a WholeFileWriter.
std::optional<FileProblem> WriteFileWhole(const std::string& path, std::string_view bytes);

// The same bytes to an open descriptor (standard output), all of them.
std::optional<FileProblem> WriteAllTo(int descriptor, std::string_view bytes);

}  // namespace zilmarin
