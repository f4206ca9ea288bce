/*
 * Loads a whole model file into one block of memory, or fills in a ModelError that says why not.
 * The file is opened, measured and checked through one descriptor before memory is set aside, so
 * that a wrong kind of file or an oversized one is refused early.
 */
#include "analysis/language/model_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace zilmarin::analysis {

namespace {

constexpr std::size_t kLargestModelBytes = kLargestModelMegabytes << 20;

ModelError OpeningError(const std::filesystem::path& path, int error_number) {
    if (error_number == ELOOP) {
        return {ModelProblem::kLinkLoop, path.string(), "too many levels of symbolic links"};
    }
    struct stat link {};
    // open follows links while lstat looks at the link itself, so ENOENT from the first and
    // success from the second mean that the target is missing.
    if (error_number == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return {ModelProblem::kDanglingLink, path.string(), "a symbolic link to nothing"};
    }
    return {ModelProblem::kCannotOpen, path.string(), "cannot open"};
}

// Reads to the end into `bytes`, of `room` bytes; the count read, or nothing on
// a read error.
std::optional<std::size_t> ReadToEnd(int descriptor, unsigned char* bytes, std::size_t room) {
    std::size_t filled = 0;
    // read may deliver less than asked, so it is repeated until the end of the file or a full
    // buffer. A full buffer ends the loop without the end having been seen.
    while (filled < room) {
        const ssize_t count = read(descriptor, bytes + filled, room - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

// Closes the descriptor on every way out of the reader; copying is barred because two owners would
// close it twice.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

std::optional<ModelBytes> ReadModelBytes(const std::filesystem::path& path, ModelError* error) {
    const auto fail = [&](ModelProblem problem, const char* detail) {
        *error = {problem, path.string(), detail};
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe waits for a writer, for ever.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        *error = OpeningError(path, errno);
        return std::nullopt;
    }
    struct stat status {};
    // Measures the open file rather than the path, which could meanwhile name another file.
    if (fstat(file.get(), &status) != 0) {
        return fail(ModelProblem::kCannotOpen, "cannot open");
    }
    // A directory or a pipe can be opened for reading too, and is turned away here.
    if (!S_ISREG(status.st_mode)) {
        return fail(ModelProblem::kNotAFile, "not a regular file");
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > kLargestModelBytes) {
        return fail(ModelProblem::kTooLarge, "larger than a model can be");
    }
    // One byte of room more: a file that grew since it was measured fills it.
    const std::size_t room = size + 1;
    // An array new: its memory is aligned for any table.
    ModelBytes bytes{std::shared_ptr<unsigned char[]>(std::make_unique<unsigned char[]>(room)), 0};
    const std::optional<std::size_t> read = ReadToEnd(file.get(), bytes.data.get(), room);
    if (!read) {
        return fail(ModelProblem::kCannotOpen, "cannot read");
    }
    // A file measured at 10 bytes has room for 11; reading all 11 shows that it grew.
    if (*read == room) {
        return fail(ModelProblem::kDamaged, "the file changed while it was read");
    }
    // The count read, not the measured size, as the file may have shrunk in between.
    bytes.size = *read;
    return bytes;
}

}  // namespace zilmarin::analysis
