#include "window/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utf8cpp/utf8.h>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>

#include "grille/key_format.h"
#include "window/text_convert.h"

namespace zilmarin {

namespace {
FileProblem SystemProblem(int error_number) {
    FileProblem problem;
    problem.error_number = error_number;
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

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting what the close says (a write may fail only here).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// One final LF or CR LF taken off.
QString WithoutFinalLineBreak(QString text) {
    if (text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
    } else if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}
}  // namespace

TextFileReading ReadUtf8File(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    Descriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return {{}, SystemProblem(errno)};
    }
    struct stat status {};
    if (::fstat(file.get(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return {{}, SystemProblem(EISDIR)};
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {{}, SystemProblem(errno)};
        }
        bytes.append(buffer, got);
    }
    const auto invalid = utf8::find_invalid(bytes.cbegin(), bytes.cend());
    if (invalid != bytes.cend()) {
        FileProblem problem;
        problem.kind = FileProblem::Kind::kNotUtf8;
        problem.byte_offset = invalid - bytes.cbegin();
        return {{}, problem};
    }
    // The decoder drops a byte-order mark at the start.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return {decoder(bytes), std::nullopt};
}

std::optional<FileProblem> WriteFileWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    QByteArray temporary =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) +
        ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        return SystemProblem(errno);
    }
    // The file is new, so it takes the usual permissions rather than mkstemp's
    // private ones; an existing file keeps its own.
    struct stat existing {};
    const QByteArray native = QFile::encodeName(target.absoluteFilePath());
    mode_t mode = 0666;
    if (::stat(native.constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    const bool written =
        ::fchmod(file.get(), mode) == 0 && WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    const int write_error = errno;
    if (file.Close() != 0 || !written) {
        const int error_number = written ? errno : write_error;
        ::unlink(temporary.constData());
        return SystemProblem(error_number);
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        const int error_number = errno;
        ::unlink(temporary.constData());
        return SystemProblem(error_number);
    }
    return std::nullopt;
}

QByteArray KeyAndCryptogramFile(const QString& key, const QString& cryptogram) {
    const QString end = cryptogram.endsWith(u'\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return (key + u'\n' + cryptogram + end).toUtf8();
}

OpenedText SplitOpenedText(const QString& text) {
    OpenedText opened;
    const qsizetype first_break = text.indexOf(u'\n');
    QString first_line = first_break >= 0 ? text.left(first_break) : text;
    if (first_line.endsWith(u'\r')) {
        first_line.chop(1);
    }
    if (const KeyReading key = ParseKey(ToU16(first_line)); key.stencil) {
        opened.key = ToQString(KeyText(*key.stencil));
        if (first_break >= 0) {
            opened.cryptogram = WithoutFinalLineBreak(text.mid(first_break + 1));
        }
        return opened;
    }
    opened.source = WithoutFinalLineBreak(text);
    return opened;
}

}  // namespace zilmarin
