#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zilmarin {

// Why a file could not be read or written.
struct FileProblem {
    enum class Kind {
        kNoSuchFile,    // the file, or the folder it is to go in, does not exist
        kNoPermission,  // the system refused access
        kFolder,        // a folder, not a file
        kNotUtf8,       // the bytes are no UTF-8 text; `byte_offset` is the first bad one
        kOther,         // another system error, `error_number`
    };
    Kind kind = Kind::kOther;
    int error_number = 0;
    qint64 byte_offset = 0;
};

struct TextFileReading {
    QString text;
    std::optional<FileProblem> problem;
};

// The whole file as UTF-8 text; a byte-order mark at its start is dropped.
TextFileReading ReadUtf8File(const QString& path);

// Writes the bytes through a new file beside the target and a rename, so that a
// failure leaves the target as it was.
std::optional<FileProblem> WriteFileWhole(const QString& path, const QByteArray& bytes);

// The file that holds a key and its cryptogram: two lines, each ended by a line
// break. A cryptogram that ends with a carriage return gets CR LF, so that the
// line break dropped when reading is never part of the cryptogram.
QByteArray KeyAndCryptogramFile(const QString& key, const QString& cryptogram);

// What an opened text holds: a key and its cryptogram when its first line is a
// whole key (the file that saving writes), a source text otherwise. One final
// line break (LF or CR LF) is no part of the text.
struct OpenedText {
    QString source;
    std::optional<QString> key;
    QString cryptogram;
};
OpenedText SplitOpenedText(const QString& text);

}  // namespace zilmarin
