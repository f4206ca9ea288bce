#include "window/paper/stencil_commands.h"

#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

#include "window/files/file_commands.h"
#include "window/files/file_dialog.h"
#include "window/form/Unit1.h"
#include "window/form/key_messages.h"
#include "window/form/messages.h"
#include "window/form/warning_box.h"
#include "window/paper/stencil_export.h"

namespace zilmarin {

namespace {
// What a title bar takes besides its title: the icon, three buttons and margins.
constexpr int kTitleBarButtonsPixels = 160;

// The last cell size chosen, for the next sheet.
double& ChosenCellMm() {
    static double cell_mm = paper::StencilSheet::kDefaultCellMm;
    return cell_mm;
}

QString& LastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

// The stencil of the key field, or nothing after a warning.
std::optional<Stencil> StencilOfKeyField(TForm1& form) {
    const QString key = form.edit_key_text->Text();
    if (key.isEmpty()) {
        ShowWarning(&form, messages::KeyEmpty());
        return std::nullopt;
    }
    GrilleKeyReading reading = ReadGrilleKey(key, form.Rule());
    if (!reading.stencil) {
        ShowWarning(&form, reading.refusal);
    }
    return std::move(reading.stencil);
}

std::optional<double> AskCellSize(TForm1& form, const QString& title) {
    QInputDialog dialog(&form);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setLabelText(StencilCommandTexts::tr("Сторона клетки, мм:"));
    dialog.setDoubleRange(paper::StencilSheet::kMinCellMm, paper::StencilSheet::kMaxCellMm);
    dialog.setDoubleDecimals(1);
    dialog.setDoubleValue(ChosenCellMm());
    // The dialog is as narrow as its contents, and the window manager cuts a
    // title longer than that: leave room for the whole title beside the frame's
    // icon and buttons. The dialog's layout fixes its size from its contents,
    // so the room goes to the label.
    QFont title_font = dialog.font();
    title_font.setBold(true);  // as title bars mostly write it
    if (auto* const label = dialog.findChild<QLabel*>()) {
        label->setMinimumWidth(QFontMetrics(title_font).horizontalAdvance(title) +
                               kTitleBarButtonsPixels);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    ChosenCellMm() = dialog.doubleValue();
    return ChosenCellMm();
}
}  // namespace

void PrintStencil(TForm1& form) {
    const auto stencil = StencilOfKeyField(form);
    if (!stencil) {
        return;
    }
    const auto cell_mm = AskCellSize(form, StencilCommandTexts::tr("Печать трафарета"));
    if (!cell_mm) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &form);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const paper::StencilSheet sheet = WindowStencilSheet(stencil->side, *cell_mm, form.Rule().turn);
    if (!SheetFitsPrinter(sheet, printer)) {
        const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
        ShowWarning(
            &form, StencilCommandTexts::tr("Ошибка! Трафарет не помещается на лист.\r"
                                           "Нужно %1 × %2 мм, на листе %3 × %4 мм: выберите клетку "
                                           "меньше или лист больше")
                       .arg(qRound(sheet.ContentWidthMm()))
                       .arg(qRound(sheet.ContentHeightMm()))
                       .arg(qRound(paper.width()))
                       .arg(qRound(paper.height())));
        return;
    }
    PrintStencilSheet(*stencil, sheet, printer);
}

void ExportStencil(TForm1& form) {
    const auto stencil = StencilOfKeyField(form);
    if (!stencil) {
        return;
    }
    const auto cell_mm = AskCellSize(form, StencilCommandTexts::tr("Экспорт трафарета"));
    if (!cell_mm) {
        return;
    }
    const QString pdf_filter = StencilCommandTexts::tr("PDF (*.pdf)");
    const QString svg_filter = StencilCommandTexts::tr("SVG (*.svg)");
    QString chosen_filter = pdf_filter;
    QString path = AskPathToSave(&form, StencilCommandTexts::tr("Экспорт трафарета"),
                                 LastFolder() + u'/' + StencilCommandTexts::tr("трафарет.pdf"),
                                 pdf_filter + QStringLiteral(";;") + svg_filter, &chosen_filter);
    if (path.isEmpty()) {
        return;
    }
    if (!SheetFormatOf(path)) {
        path += chosen_filter == svg_filter ? QStringLiteral(".svg") : QStringLiteral(".pdf");
    }
    LastFolder() = QFileInfo(path).absolutePath();
    if (const auto problem = ExportStencilSheet(*stencil, form.Rule().turn, *cell_mm, path)) {
        ShowWarning(&form, FileMessages::CannotWrite(path, *problem));
    }
}

}  // namespace zilmarin
