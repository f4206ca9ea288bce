#include "common/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

namespace zilmarin {

FileProblem SystemProblem(int error_number, FileProblem::Stage stage) {
    FileProblem problem;
    problem.error_number = error_number;
    problem.stage = stage;
    switch (error_number) {
        case ENOENT:
        case ENOTDIR:
            problem.kind = FileProblem::Kind::kNoSuchFile;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            problem.kind = FileProblem::Kind::kNoPermission;
            break;
        case EISDIR:
            problem.kind = FileProblem::Kind::kFolder;
            break;
        default:
            problem.kind = FileProblem::Kind::kOther;
    }
    return problem;
}

int InputExitCode(const FileProblem& problem) {
    if (problem.kind == FileProblem::Kind::kTooLarge) {
        return EX_DATAERR;
    }
    return problem.stage == FileProblem::Stage::kOpening ? EX_NOINPUT : EX_IOERR;
}

int OutputExitCode(const FileProblem& problem) {
    return problem.stage == FileProblem::Stage::kOpening ? EX_CANTCREAT : EX_IOERR;
}

namespace {
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

// Reads what is left of a descriptor, at most `bound` bytes; a read error or
// more bytes than that is a problem. A file of known size is read straight
// into storage of its size (and one byte more, so that the read which meets its
// end needs no more room).
std::optional<FileProblem> ReadAll(int descriptor, std::size_t bound, std::string& bytes) {
    FileProblem too_large;
    too_large.kind = FileProblem::Kind::kTooLarge;
    too_large.stage = FileProblem::Stage::kReading;
    too_large.bound_bytes = bound;
    // One byte past the bound tells a larger input from one of just that size.
    const std::size_t most = std::min(bound, SIZE_MAX / 2) + 1;
    struct stat status {};
    std::size_t room = 1 << 16;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        if (static_cast<std::uintmax_t>(status.st_size) > bound) {
            return too_large;  // said before a byte of it costs memory
        }
        room = static_cast<std::size_t>(status.st_size) + 1;
    }
    bytes.resize(std::min(room, most));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == most) {
                bytes.clear();
                bytes.shrink_to_fit();
                return too_large;
            }
            bytes.resize(std::min(2 * bytes.size(), most));
        }
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return SystemProblem(errno, FileProblem::Stage::kReading);
        }
        if (count == 0) {
            bytes.resize(filled);
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(count);
    }
}

// Opened without waiting: a pipe with no writer yet would hold open() until
// one comes. Read, the descriptor waits again, as a reader of a pipe must.
int OpenToRead(const std::string& path, bool regular_files_only, FileProblem& problem) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        problem = SystemProblem(errno, FileProblem::Stage::kOpening);
        return -1;
    }
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    if (known && S_ISDIR(status.st_mode)) {
        problem = SystemProblem(EISDIR, FileProblem::Stage::kOpening);
    } else if (known && !S_ISREG(status.st_mode) && regular_files_only) {
        problem = FileProblem{FileProblem::Kind::kNotRegular, FileProblem::Stage::kOpening};
    } else if (!known || fcntl(descriptor, F_SETFL, O_RDONLY) != 0) {
        problem = SystemProblem(errno, FileProblem::Stage::kOpening);
    } else {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

}  // namespace

FileReading ReadFileBytes(const std::string& path, const ReadingRules& rules) {
    FileReading result;
    std::string bytes;
    if (rules.standard_input_for_dash && IsStandardStream(path)) {
        result.problem = ReadAll(STDIN_FILENO, rules.bound_bytes, bytes);
        result.bytes = InputBytes(std::move(bytes));
        return result;
    }
    FileProblem opening;
    const int descriptor = OpenToRead(path, rules.regular_files_only, opening);
    if (descriptor < 0) {
        result.problem = opening;
        return result;
    }
    struct stat status {};
    fstat(descriptor, &status);
    // Read, not mapped: a mapped file that another program shortens meanwhile
    // would kill the process at the first page past its new end.
    if (auto problem = ReadAll(descriptor, rules.bound_bytes, bytes)) {
        result.problem = problem;
    } else if (const bool regular = S_ISREG(status.st_mode);
               regular && (fstat(descriptor, &status) != 0 ||
                           static_cast<std::size_t>(status.st_size) != bytes.size())) {
        // Another program changed it while it was read: neither its old
        // content nor its new one was read whole.
        result.problem = SystemProblem(EIO, FileProblem::Stage::kReading);
    } else {
        result.bytes = InputBytes(std::move(bytes));
    }
    close(descriptor);
    return result;
}

std::optional<FileProblem> WriteAllTo(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemProblem(errno, FileProblem::Stage::kWriting);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

namespace {

// Where a chain of symbolic links ends, a dangling one's target included: the
// file a shell's redirection would write. Nothing when the chain is longer than
// the system follows (a loop).
std::optional<std::filesystem::path> LinkTarget(std::filesystem::path path) {
    // As many links as the kernel follows before it gives up (ELOOP).
    constexpr int kMostLinks = 40;
    std::error_code error;
    for (int hop = 0; std::filesystem::is_symlink(path, error); ++hop) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (hop == kMostLinks) {
            return std::nullopt;
        }
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.lexically_normal();
}

// Whether the file's mode lets this user write it, by the permission bits of
// the user's class (owner, group, others) alone: the superuser's right to write
// anyway is not taken, as its owner marked the file read-only.
bool ModeLetsWrite(const struct stat& file) {
    if (file.st_uid == geteuid()) {
        return (file.st_mode & S_IWUSR) != 0;
    }
    bool in_group = file.st_gid == getegid();
    if (!in_group) {
        std::array<gid_t, 256> groups{};
        const int count = getgroups(static_cast<int>(groups.size()), groups.data());
        in_group = std::find(groups.begin(), groups.begin() + std::max(count, 0), file.st_gid) !=
                   groups.begin() + std::max(count, 0);
    }
    return (file.st_mode & (in_group ? S_IWGRP : S_IWOTH)) != 0;
}

// A device or a pipe, opened without waiting for a reader: a pipe with none
// fails at once (ENXIO) rather than hold the program.
int OpenInPlace(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0 && fcntl(descriptor, F_SETFL, O_WRONLY) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

// A new file of a name no other has, created with `mode` (less the umask, as
// the kernel takes it off), so that it never exists with wider permissions.
// Makes a new file of the template's name, its last six letters random. The
// name is known to the signal handlers before the file exists: in a process
// with threads, blocking signals here would not keep them from another thread,
// so a file made first and registered after could be left behind.
int CreateUnique(std::string& name_template, mode_t mode,
                 std::unique_ptr<RemovedOnSignal>& removed_on_signal) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    const std::size_t random_from = name_template.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = random_from; i < name_template.size(); ++i) {
            name_template[i] = kLetters[device() % (sizeof kLetters - 1)];
        }
        auto registered = std::make_unique<RemovedOnSignal>(name_template);
        const int descriptor =
            open(name_template.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            removed_on_signal = std::move(registered);
            return descriptor;
        }
        if (errno != EEXIST) {
            return descriptor;
        }
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

WholeFileWriter::WholeFileWriter(std::string path) : path_(std::move(path)) {
    // A link is written through, dangling or not, as a shell's redirection
    // writes it: the file it names is replaced or made, the link stays.
    const std::optional<std::filesystem::path> target = LinkTarget(path_);
    if (!target) {
        problem_ = SystemProblem(ELOOP, FileProblem::Stage::kOpening);
        return;
    }
    path_ = target->string();
    // A device or a pipe (/dev/null, /dev/stdout) cannot be replaced: it is
    // written as it is.
    struct stat existing {};
    const bool exists = stat(path_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        descriptor_ = OpenInPlace(path_);
        if (descriptor_ < 0) {
            problem_ = SystemProblem(errno, FileProblem::Stage::kOpening);
        }
        return;
    }
    const bool replaces = exists && S_ISREG(existing.st_mode);
    if (replaces && !ModeLetsWrite(existing)) {
        problem_ = SystemProblem(EACCES, FileProblem::Stage::kOpening);
        problem_->kind = FileProblem::Kind::kReadOnly;
        return;
    }
    const std::filesystem::path folder =
        target->has_parent_path() ? target->parent_path() : std::filesystem::path(".");
    std::string temporary_name = ".";
    temporary_name += target->filename().string();
    temporary_name += ".XXXXXX";
    temporary_ = (folder / temporary_name).string();
    // An existing file keeps its own mode, a new one gets the usual permissions
    // (0666 less the umask), and the process's umask is never touched: another
    // thread may be creating a file meanwhile.
    descriptor_ = CreateUnique(temporary_, replaces ? 0600 : 0666, removed_on_signal_);
    const int create_error = errno;
    if (descriptor_ < 0) {
        problem_ = SystemProblem(create_error, FileProblem::Stage::kOpening);
        temporary_.clear();
        return;
    }
    if (replaces && fchmod(descriptor_, existing.st_mode & 07777) != 0) {
        problem_ = SystemProblem(errno, FileProblem::Stage::kOpening);
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        if (!temporary_.empty()) {
            unlink(temporary_.c_str());
        }
    }
}

bool WholeFileWriter::Write(std::string_view bytes) {
    if (!problem_) {
        problem_ = WriteAllTo(descriptor_, bytes);
    }
    return !problem_;
}

std::optional<FileProblem> WholeFileWriter::Commit() {
    if (problem_) {
        return problem_;
    }
    if (temporary_.empty()) {  // a device or a pipe, written in place
        const bool closed = close(descriptor_) == 0;
        descriptor_ = -1;
        if (!closed) {
            problem_ = SystemProblem(errno, FileProblem::Stage::kWriting);
        }
        return problem_;
    }
    const bool synced = fsync(descriptor_) == 0;
    const int sync_error = errno;
    const bool closed = close(descriptor_) == 0;
    const int close_error = errno;
    descriptor_ = -1;
    if (!synced || !closed) {
        unlink(temporary_.c_str());
        problem_ = SystemProblem(synced ? close_error : sync_error, FileProblem::Stage::kWriting);
        return problem_;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        problem_ = SystemProblem(errno, FileProblem::Stage::kOpening);
        unlink(temporary_.c_str());
        return problem_;
    }
    removed_on_signal_.reset();
    return std::nullopt;
}

std::optional<FileProblem> WriteFileWhole(const std::string& path, std::string_view bytes) {
    WholeFileWriter writer(path);
    writer.Write(bytes);
    return writer.Commit();
}

}  // namespace zilmarin
