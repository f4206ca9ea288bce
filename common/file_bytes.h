#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_problem.h"
#include "common/removed_on_signal.h"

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

// How an input is read.
struct ReadingRules {
    // More bytes than this are refused (kTooLarge): see common/input_bounds.h.
    std::size_t bound_bytes = 0;
    // A named device, pipe or socket is refused (kNotRegular), for a face that
    // must never wait on one. Otherwise it is opened without waiting for a
    // writer (a pipe with none reads as empty), then read to its end.
    bool regular_files_only = false;
    // Standard input for "-" or an empty path (the command line's convention).
    bool standard_input_for_dash = false;
};

// All bytes of a file, at most `rules.bound_bytes`.
FileReading ReadFileBytes(const std::string& path, const ReadingRules& rules);

// A file written whole or not at all: the bytes go to a new file beside the
// target, which Commit syncs to the disk and renames over the target, so that a
// failure or a crash leaves the target either as it was or wholly replaced. An
// existing file keeps its permissions; a new one gets the usual ones (0666 less
// the umask). A symbolic link is written through to the file it names, made if
// it is missing, as a shell's redirection does; a chain of more links than the
// system follows (a loop) is refused (ELOOP). A file whose mode does not let
// the user write it is refused (EACCES), as a redirection refuses it, and for
// the superuser too: its owner marked it read-only. A device or a pipe is
// written in place, opened without waiting for a reader (none: ENXIO).
// Uncommitted, the new file is removed; so it is when SIGINT, SIGTERM or SIGHUP
// ends the process meanwhile.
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
    std::unique_ptr<RemovedOnSignal> removed_on_signal_;
    int descriptor_ = -1;
    std::optional<FileProblem> problem_;
};

// The bytes as the whole content of the file, through a WholeFileWriter.
std::optional<FileProblem> WriteFileWhole(const std::string& path, std::string_view bytes);

// The same bytes to an open descriptor (standard output), all of them.
std::optional<FileProblem> WriteAllTo(int descriptor, std::string_view bytes);

}  // namespace zilmarin
