#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "common/paper/stencil_sheet.h"
#include "grille/convention.h"
#include "window/files/text_files.h"

class QPrinter;

namespace zilmarin {

enum class SheetFormat { kPdf, kSvg };

// The format a file name asks for by its suffix, if it is one of the two.
std::optional<SheetFormat> SheetFormatOf(const QString& path);

// The sheet in the window's language.
paper::StencilSheet WindowStencilSheet(int side, double cell_mm, TurnDirection turn);

// Both pages as a PDF of two pages, each at least A4; or as one SVG picture
// with the second page under the first.
QByteArray StencilSheetFile(const Stencil& stencil, TurnDirection turn, double cell_mm,
                            SheetFormat format);

// Writes the sheet in the format of the file's suffix (which must be one of the two).
std::optional<FileProblem> ExportStencilSheet(const Stencil& stencil, TurnDirection turn,
                                              double cell_mm, const QString& path);

// Whether the printer's paper, less its margins, holds the sheet at true size.
bool SheetFitsPrinter(const paper::StencilSheet& sheet, const QPrinter& printer);
// Prints both pages at true size on the printer as it was set up.
void PrintStencilSheet(const Stencil& stencil, const paper::StencilSheet& sheet, QPrinter& printer);

}  // namespace zilmarin
