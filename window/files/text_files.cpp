#include "window/files/text_files.h"

#include <QFile>

#include "common/file_bytes.h"
#include "common/input_bounds.h"
#include "common/key_file.h"
#include "common/utf8.h"
#include "grille/key_format.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
}  // namespace

TextFileReading ReadTextFile(const QString& path) {
    // A pipe or a device would hold the window until it ends, if ever.
    const FileReading file = ReadFileBytes(
        NativePath(path), {.bound_bytes = kWindowTextBound, .regular_files_only = true});
    if (file.problem) {
        return {{}, file.problem};
    }
    const std::string_view bytes = file.bytes.View();
    const std::string_view text = WithoutByteOrderMark(bytes);
    const Utf8Decoding decoded = DecodeUtf8(text);
    if (decoded.bad_byte_offset) {
        FileProblem problem;
        problem.kind = FileProblem::Kind::kNotUtf8;
        problem.stage = FileProblem::Stage::kReading;
        problem.byte_offset = *decoded.bad_byte_offset + (bytes.size() - text.size());
        return {{}, problem};
    }
    return {ToQString(decoded.text), std::nullopt};
}

std::optional<FileProblem> WriteFileWhole(const QString& path, const QByteArray& bytes) {
    return WriteFileWhole(
        NativePath(path),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray KeyAndCryptogramFile(const QString& key, const QString& cryptogram,
                                const GrilleRule& rule) {
    const std::string bytes = EncodeUtf8(KeyFileText(ToU16(key), ToU16(cryptogram), rule));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

OpenedText SplitOpenedText(const QString& text, const GrilleRule& rule) {
    OpenedText opened;
    const KeyFileReading reading = ReadKeyFileText(ToU16(text));
    opened.rule = reading.rule;
    const bool odd = reading.grille && reading.grille->side % 2 == 1 && reading.grille->side >= 5;
    if (reading.stencil || odd) {
        opened.key = ToQString(KeyFormText(*reading.grille, KeyLayout::kDigits));
        opened.cryptogram = ToQString(reading.cryptogram.value_or(std::u16string()));
        if (odd && !opened.rule) {
            opened.rule = rule;
            opened.rule->odd_side = true;
        }
        return opened;
    }
    opened.source = ToQString(WithoutFinalLineBreak(ToU16(text)));
    return opened;
}

}  // namespace zilmarin
