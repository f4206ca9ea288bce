#include "cli/io_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/messages.h"

namespace zilmarin::cli {

namespace {
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

// Reads what is left of a descriptor; false on a read error.
// Reads what is left of a descriptor; false on a read error. A file of known
// size is read straight into the string's storage.
bool ReadAll(int descriptor, std::string& bytes) {
    struct stat status {};
    std::size_t chunk = 1 << 16;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        chunk = static_cast<std::size_t>(status.st_size) + 1;
    }
    std::size_t filled = 0;
    for (;;) {
        if (bytes.size() < filled + chunk) {
            bytes.resize(filled + chunk);
        }
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            bytes.resize(filled);
            return count == 0;
        }
        filled += static_cast<std::size_t>(count);
        chunk = std::max<std::size_t>(chunk, 1 << 16);
    }
}

bool WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}
}  // namespace

ReadResult ReadInput(const std::string& path) {
    ReadResult result;
    if (IsStandardStream(path)) {
        if (!ReadAll(STDIN_FILENO, result.bytes)) {
            result.failure = Failure{EX_IOERR, messages::CannotRead("-", std::strerror(errno))};
        }
        return result;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        result.failure = Failure{error == ENOENT || error == EACCES ? EX_NOINPUT : EX_IOERR,
                                 messages::CannotOpen(path, std::strerror(error))};
        return result;
    }
    if (!ReadAll(descriptor, result.bytes)) {
        result.failure = Failure{EX_IOERR, messages::CannotRead(path, std::strerror(errno))};
        result.bytes.clear();
    }
    close(descriptor);
    return result;
}

std::optional<Failure> WriteOutput(const std::string& path, const std::string& bytes) {
    if (IsStandardStream(path)) {
        if (!WriteAll(STDOUT_FILENO, bytes)) {
            return Failure{EX_IOERR, messages::CannotWrite("-", std::strerror(errno))};
        }
        return std::nullopt;
    }
    const std::filesystem::path target(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return Failure{EX_CANTCREAT, messages::CannotCreate(path, std::strerror(errno))};
    }
    // mkstemp makes the file private; a result file gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    const bool written = WriteAll(descriptor, bytes);
    const int write_error = errno;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed) {
        unlink(temporary.c_str());
        return Failure{EX_IOERR, messages::CannotWrite(path, std::strerror(write_error))};
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Failure{EX_CANTCREAT, messages::CannotCreate(path, std::strerror(error))};
    }
    return std::nullopt;
}

}  // namespace zilmarin::cli
