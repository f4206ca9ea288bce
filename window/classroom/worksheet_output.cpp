/*
 * Makes exercise sets and lays their sheets on a PDF or a printer. MakeWorksheetSet serves the
 * window, where a refusal comes back as text, and ExportWorksheetFile serves the command line,
 * where it becomes a message on stderr and an exit code. Both outputs take the same drawings from
 * paper::WorksheetPages, scale the painter to millimetres and go through PaintPages; they differ
 * in where the origin lies and in how a new page is begun.
 */
#include "window/classroom/worksheet_output.h"

#include <sysexits.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdio>

#include "common/classroom/classroom_words.h"
#include "common/classroom/requests.h"
#include "common/classroom/set_file.h"
#include "common/file_bytes.h"
#include "common/input_bounds.h"
#include "common/paper/worksheet_pages.h"
#include "window/files/file_commands.h"
#include "window/files/text_files.h"
#include "window/paper/drawing_painter.h"
#include "window/text/interface_language.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
constexpr int kPdfDotsPerInch = 600;
// Being a double, it also keeps the divisions of whole dots per inch below from truncating.
constexpr double kMmPerInch = 25.4;

QString Said(const PhraseLine& line) {
    return QString::fromStdString(Words(line, LanguageOf()));
}

// Each page's content centred across the width given, `top_mm` down.
void PaintPages(QPainter& painter, const std::vector<paper::Drawing>& pages, double width_mm,
                double top_mm, const std::function<void()>& new_page) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A writer or printer already has its first page when painting begins, so three drawings
        // call new_page twice. Calling it for the first too would leave a blank sheet in front.
        if (i > 0) {
            new_page();
        }
        // A drawing 180 mm wide on a width of 210 mm starts at (210 - 180) / 2 = 15 mm.
        PaintDrawing(painter, pages[i], QPointF((width_mm - pages[i].width_mm) / 2, top_mm));
    }
}
}  // namespace

QByteArray WorksheetPdf(std::span<const classroom::Exercise> set) {
    const std::vector<paper::Drawing> pages = paper::WorksheetPages(set, LanguageOf());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    // An empty set has no front() to take a title from.
    if (!set.empty()) {
        writer.setTitle(QString::fromStdString(paper::WorksheetTitle(set.front(), LanguageOf())));
    }
    writer.setCreator(QStringLiteral(u"Зильмарин"));
    // With zero margins the painter's origin is the sheet's corner, so the full page width is used
    // for centring and the top margin is passed on explicitly.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    // 600 / 25.4 is about 23.62 dots to a millimetre.
    UseHundredthsOfMm(painter, kPdfDotsPerInch / kMmPerInch);
    PaintPages(painter, pages, paper::kWorksheetPageMm.x, paper::kWorksheetMarginMm,
               [&] { writer.newPage(); });
    // Ending the painter writes the closing parts of the PDF into the buffer, so it must come
    // before the bytes are returned.
    painter.end();
    return bytes;
}

bool PrintWorksheets(std::span<const classroom::Exercise> set, QPrinter& printer) {
    const std::vector<paper::Drawing> pages = paper::WorksheetPages(set, LanguageOf());
    const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    // Every page is measured before the painter opens the printer, so a sheet that does not fit
    // cannot leave a job half printed.
    for (const paper::Drawing& page : pages) {
        // The hundredth of a millimetre absorbs rounding in the printer's sizes: a 180 mm page
        // passes on 179.995 mm of paper, but not on 179.98.
        if (page.width_mm > paper.width() + 0.01 || page.height_mm > paper.height() + 0.01) {
            return false;
        }
    }
    if (!set.empty()) {
        printer.setDocName(
            QString::fromStdString(paper::WorksheetTitle(set.front(), LanguageOf())));
    }
    QPainter painter(&printer);
    // The resolution is the printer's own, read after the user's setup, so the scale holds on
    // whatever device was picked.
    UseHundredthsOfMm(painter, printer.resolution() / kMmPerInch);
    // The painter starts at the printable area's corner.
    PaintPages(painter, pages, paper.width(), 0, [&] { printer.newPage(); });
    painter.end();
    return true;
}

std::variant<std::vector<classroom::Exercise>, QString> MakeWorksheetSet(WorksheetChoice& choice) {
    // Declared outside the block because the view given to MakeSetOf needs the bytes held until
    // that call is over.
    std::optional<FileReading> sentences;
    if (!choice.sentences_file.isEmpty()) {
        sentences = ReadFileBytes(choice.sentences_file.toStdString(),
                                  {.bound_bytes = kSentencesFileBound, .regular_files_only = true});
        if (sentences->problem) {
            return FileMessages::CannotRead(choice.sentences_file, *sentences->problem);
        }
    }
    // No file gives nullopt, while a file that was read gives an engaged optional even if it is
    // empty, so the two cases stay distinct.
    auto made = classroom::MakeSetOf(
        choice.request, sentences ? std::optional(sentences->bytes.View()) : std::nullopt);
    if (const auto* refusal = std::get_if<PhraseLine>(&made)) {
        return Said(*refusal);
    }
    return std::get<std::vector<classroom::Exercise>>(std::move(made));
}

int ExportWorksheetFile(const QString& set_file, const QString& pdf_file) {
    const auto tell = [](const QString& message) {
        QString lines = message;
        // The window's messages break lines with a carriage return, which on a terminal would make
        // one line overwrite another.
        lines.replace(u'\r', u'\n');
        std::fputs((QStringLiteral("zilmarin: ") + lines + u'\n').toUtf8().constData(), stderr);
    };
    // The output's name is checked before any reading, and a wrong one is a usage error; here the
    // suffix is not added as it is in the dialog.
    if (!pdf_file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        tell(WorksheetTexts::tr("«%1»: задания пишутся в файл .pdf").arg(Quoted(pdf_file)));
        return EX_USAGE;
    }
    const FileReading read = ReadFileBytes(set_file.toStdString(), {.bound_bytes = kSetFileBound});
    if (read.problem) {
        tell(FileMessages::CannotRead(set_file, *read.problem));
        return InputExitCode(*read.problem);
    }
    const auto request = classroom::ReadSetFile(read.bytes.View());
    if (!request) {
        tell(Said({Phrase::kSetBadFile, {Quote{set_file.toStdU16String()}}}));
        return EX_DATAERR;
    }
    // The exercises are made again from the request read from the file. A file that cannot be
    // parsed and a request that cannot be met both end in EX_DATAERR.
    auto made = classroom::MakeSet(*request);
    if (const auto* problem = std::get_if<classroom::SetProblem>(&made)) {
        tell(Said(classroom::SetProblemLine(*problem)));
        return EX_DATAERR;
    }
    if (const auto problem = WriteFileWhole(
            pdf_file, WorksheetPdf(std::get<std::vector<classroom::Exercise>>(made)))) {
        tell(FileMessages::CannotWrite(pdf_file, *problem));
        return OutputExitCode(*problem);
    }
    return EX_OK;
}

}  // namespace zilmarin
