#include "cli/io_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "cli/messages.h"

namespace zilmarin::cli {

namespace {
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

// Reads what is left of a descriptor; false on a read error.
// Reads what is left of a descriptor; false on a read error. A file of known
// size is read straight into storage of its size (and one byte more, so that the
// read which meets its end needs no more room).
bool ReadAll(int descriptor, std::string& bytes) {
    struct stat status {};
    std::size_t room = 1 << 16;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        room = static_cast<std::size_t>(status.st_size) + 1;
    }
    bytes.resize(room);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(2 * bytes.size());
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

InputBytes::InputBytes(const void* mapping, std::size_t size)
    : mapping_(mapping), mapped_size_(size) {}

InputBytes::InputBytes(InputBytes&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      mapped_size_(std::exchange(other.mapped_size_, 0)),
      read_(std::move(other.read_)) {}

InputBytes& InputBytes::operator=(InputBytes&& other) noexcept {
    if (this != &other) {
        Release();
        mapping_ = std::exchange(other.mapping_, nullptr);
        mapped_size_ = std::exchange(other.mapped_size_, 0);
        read_ = std::move(other.read_);
    }
    return *this;
}

std::string_view InputBytes::View() const {
    return mapping_ != nullptr ? std::string_view(static_cast<const char*>(mapping_), mapped_size_)
                               : std::string_view(read_);
}

void InputBytes::Release() {
    if (mapping_ != nullptr) {
        munmap(const_cast<void*>(mapping_), mapped_size_);
        mapping_ = nullptr;
        mapped_size_ = 0;
    }
    std::string().swap(read_);
}

namespace {
// A regular file of some size, mapped read-only; nothing for anything else.
std::optional<InputBytes> MapFile(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    if (mapping == MAP_FAILED) {
        return std::nullopt;
    }
    return InputBytes(mapping, size);
}
}  // namespace

ReadResult ReadInput(const std::string& path) {
    ReadResult result;
    if (IsStandardStream(path)) {
        std::string bytes;
        if (!ReadAll(STDIN_FILENO, bytes)) {
            result.failure = Failure{EX_IOERR, messages::CannotRead("-", std::strerror(errno))};
        }
        result.bytes = InputBytes(std::move(bytes));
        return result;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        result.failure = Failure{error == ENOENT || error == EACCES ? EX_NOINPUT : EX_IOERR,
                                 messages::CannotOpen(path, std::strerror(error))};
        return result;
    }
    if (auto mapped = MapFile(descriptor)) {
        result.bytes = std::move(*mapped);
    } else {
        std::string bytes;
        if (ReadAll(descriptor, bytes)) {
            result.bytes = InputBytes(std::move(bytes));
        } else {
            result.failure = Failure{EX_IOERR, messages::CannotRead(path, std::strerror(errno))};
        }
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
