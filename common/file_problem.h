#pragma once

#include <cstddef>

namespace zilmarin {

// Why a file could not be read or written; each front end words it in its own way.
struct FileProblem {
    enum class Kind {
        kNoSuchFile,    // the file, or the folder it is to go in, does not exist
        kNoPermission,  // the system refused access
        kFolder,        // a folder, not a file
        kNotUtf8,       // the bytes are no UTF-8 text; `byte_offset` is the first bad one
        kTooLarge,      // more bytes than what is read may hold: `bound_bytes`
        kNotRegular,    // a device, a pipe or a socket where only a file is taken
        kReadOnly,      // a file whose mode keeps this user from writing it (EACCES)
        kOther,         // another system error, `error_number`
    };
    enum class Stage {
        kOpening,  // the file could not be opened, or the new file not created
        kReading,
        kWriting,  // the bytes could not all be written, synced or closed
    };
    Kind kind = Kind::kOther;
    Stage stage = Stage::kOpening;
    int error_number = 0;
    std::size_t byte_offset = 0;
    std::size_t bound_bytes = 0;
};

// A bound in whole megabytes (MiB), as messages give it.
inline std::size_t Megabytes(std::size_t bytes) {
    return bytes >> 20;
}

// The problem that a system error number stands for.
FileProblem SystemProblem(int error_number, FileProblem::Stage stage);

// The exit codes (sysexits) of the command lines. An input that cannot be
// opened, whatever the reason (missing, a folder, a loop of links, not
// allowed), is no input (66); one too large for what it is, bad data (65); one
// that fails while it is read, an input/output error (74).
int InputExitCode(const FileProblem& problem);
// An output whose file cannot be made or replaced (73); one that fails while it
// is written, synced or closed (74).
int OutputExitCode(const FileProblem& problem);

}  // namespace zilmarin
