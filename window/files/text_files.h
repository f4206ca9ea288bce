#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "grille/convention.h"

#include "common/file_problem.h"

namespace zilmarin {

// The window's side of the files it shares with zilmarin-cli: the same codec and
// the same key-and-cryptogram file (common/), with Qt's paths and strings.

struct TextFileReading {
    QString text;
    std::optional<FileProblem> problem;
};

// The whole file as text; a byte-order mark at its start is dropped, and a lone
// surrogate half in its three-byte form reads back as that half.
TextFileReading ReadTextFile(const QString& path);

// Writes the bytes whole or not at all (see WholeFileWriter).
std::optional<FileProblem> WriteFileWhole(const QString& path, const QByteArray& bytes);

// The bytes of the file that holds a key and its cryptogram.
QByteArray KeyAndCryptogramFile(const QString& key, const QString& cryptogram,
                                const GrilleRule& rule = {});

// What an opened text holds: a key and its cryptogram when it starts with a key
// in one of the key file's layouts, a source text otherwise. One final line
// break (LF or CR LF) is no part of the text.
struct OpenedText {
    QString source;
    std::optional<QString> key;  // as digits, row by row
    QString cryptogram;
    // The rule the file says; for a key of an odd side that says none, the
    // window's rule turned to an odd side.
    std::optional<GrilleRule> rule;
};
// `rule`: the window's rule now.
OpenedText SplitOpenedText(const QString& text, const GrilleRule& rule);

}  // namespace zilmarin
