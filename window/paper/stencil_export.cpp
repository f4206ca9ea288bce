#include "window/paper/stencil_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "window/paper/drawing_painter.h"
#include "window/text/interface_language.h"

namespace zilmarin {

namespace {
constexpr int kPdfDotsPerInch = 1200;
constexpr double kMmPerInch = 25.4;

QByteArray PdfOf(const Stencil& stencil, const paper::StencilSheet& sheet) {
    const paper::Point page = sheet.PageMm();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(QString::fromStdString(sheet.Title()));
    writer.setCreator(QStringLiteral(u"Зильмарин"));
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(page.x, page.y), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter(&writer);
    UseHundredthsOfMm(painter, kPdfDotsPerInch / kMmPerInch);
    // Each page's content centred across it, below its margin.
    const QPointF corner((page.x - sheet.ContentWidthMm()) / 2, paper::StencilSheet::kPageMarginMm);
    PaintDrawing(painter, sheet.StencilPage(stencil), corner);
    writer.newPage();
    PaintDrawing(painter, sheet.BoardPage(), corner);
    painter.end();
    return bytes;
}
}  // namespace

std::optional<SheetFormat> SheetFormatOf(const QString& path) {
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return SheetFormat::kPdf;
    }
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return SheetFormat::kSvg;
    }
    return std::nullopt;
}

paper::StencilSheet WindowStencilSheet(int side, double cell_mm, TurnDirection turn) {
    return {side, cell_mm, turn, LanguageOf()};
}

QByteArray StencilSheetFile(const Stencil& stencil, TurnDirection turn, double cell_mm,
                            SheetFormat format) {
    if (format == SheetFormat::kSvg) {
        return QByteArray::fromStdString(
            paper::StencilSheetSvg(stencil, turn, cell_mm, LanguageOf()));
    }
    return PdfOf(stencil, WindowStencilSheet(stencil.side, cell_mm, turn));
}

std::optional<FileProblem> ExportStencilSheet(const Stencil& stencil, TurnDirection turn,
                                              double cell_mm, const QString& path) {
    const auto format = SheetFormatOf(path);
    return WriteFileWhole(
        path, StencilSheetFile(stencil, turn, cell_mm, format.value_or(SheetFormat::kPdf)));
}

bool SheetFitsPrinter(const paper::StencilSheet& sheet, const QPrinter& printer) {
    const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    // A hair's tolerance for the unit conversions.
    return sheet.ContentWidthMm() <= paper.width() + 0.01 &&
           sheet.ContentHeightMm() <= paper.height() + 0.01;
}

void PrintStencilSheet(const Stencil& stencil, const paper::StencilSheet& sheet,
                       QPrinter& printer) {
    printer.setDocName(QString::fromStdString(sheet.Title()));
    const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    QPainter painter(&printer);
    UseHundredthsOfMm(painter, printer.resolution() / kMmPerInch);
    // The painter starts at the printable area's corner: centre across it.
    const QPointF corner((paper.width() - sheet.ContentWidthMm()) / 2, 0);
    PaintDrawing(painter, sheet.StencilPage(stencil), corner);
    printer.newPage();
    PaintDrawing(painter, sheet.BoardPage(), corner);
    painter.end();
}

}  // namespace zilmarin
