#include "window/paper/command_line_export.h"

#include <sysexits.h>

#include <cstdio>

#include "grille/key_forms.h"
#include "window/files/file_commands.h"
#include "window/form/key_messages.h"
#include "window/paper/stencil_export.h"
#include "window/text/text_convert.h"

namespace zilmarin {

namespace {
void Tell(const QString& message) {
    QString lines = message;
    lines.replace(u'\r', u'\n');
    std::fputs((QStringLiteral("zilmarin: ") + lines + u'\n').toUtf8().constData(), stderr);
}
}  // namespace

QString CommandLineExport::Usage() {
    return tr("вызов: zilmarin --export-stencil КЛЮЧ [--turn cw|ccw] ФАЙЛ.pdf|ФАЙЛ.svg");
}

int CommandLineExport::Run(const QString& key, const QString& path, TurnDirection turn) {
    if (!SheetFormatOf(path)) {
        Tell(tr("«%1»: трафарет пишется в файл .pdf или .svg").arg(Quoted(path)));
        return EX_USAGE;
    }
    // The window's keys, refused as the window refuses them; or a key of any
    // side in any form that other tools write.
    std::optional<Stencil> stencil;
    const GrilleKeyReading reading = ReadGrilleKey(key);
    if (reading.stencil) {
        stencil = reading.stencil;
    } else if (const KeyFormReading other = ReadKeyForms(ToU16(key));
               other.stencil && !FindOrbitFault(*other.stencil)) {
        stencil = other.stencil;
    } else {
        Tell(reading.refusal);
        return EX_DATAERR;
    }
    if (const auto problem =
            ExportStencilSheet(*stencil, turn, paper::StencilSheet::kDefaultCellMm, path)) {
        Tell(FileMessages::CannotWrite(path, *problem));
        return OutputExitCode(*problem);
    }
    return EX_OK;
}

}  // namespace zilmarin
