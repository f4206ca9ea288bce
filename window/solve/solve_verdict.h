#pragma once

#include <QString>
#include <vector>

#include "analysis/solve.h"
#include "common/solve_words.h"
#include "grille/convention.h"
#include "grille/key_forms.h"
#include "grille/stencil.h"
#include "window/text/text_convert.h"

namespace zilmarin {

// What a finished solve tells the user, in the window's own terms: what it
// would put into the fields, and how far to trust it, in the words every front
// end gives it. The dialog shows it; the command puts it into the fields only
// when the user asks.
struct SolveVerdict {
    // How the cryptogram was written. The window's fields and board take only
    // its own convention; another one is shown in the dialog alone.
    GrilleConvention convention;
    int size = 0;
    Stencil stencil;  // empty for an odd side
    QString key;
    // The key drawn row by row, "#" for a hole and "." for a covered cell.
    QString key_drawing;
    QString text;
    // The message_length code units from message_start are the message, the
    // rest fill: after it, or before it for a message written backwards.
    qsizetype message_start = 0;
    qsizetype message_length = 0;
    bool has_fill = false;
    bool convincing = false;
    bool fits_the_window = false;
    // The search gave up: nothing read as any language.
    bool reads_as_nothing = false;
    std::vector<SolveLine> lines;
};

// `warned_before`: the short-message warning shown before the search.
inline SolveVerdict MakeVerdict(const analysis::SolveResult& result,
                                const std::optional<analysis::ShortMessageWarning>& warned_before) {
    SolveVerdict verdict;
    verdict.convention = result.convention;
    verdict.size = result.size;
    verdict.stencil = result.stencil;
    verdict.key = ToQString(result.key);
    SquareStencil drawn{result.convention.side, {}};
    for (const char16_t digit : result.key) {
        drawn.holes.push_back(digit == u'1' ? 1 : 0);
    }
    verdict.key_drawing = ToQString(KeyFormText(drawn, KeyLayout::kDrawing));
    verdict.text = ToQString(result.text);
    verdict.message_start = static_cast<qsizetype>(result.message_start);
    verdict.message_length = static_cast<qsizetype>(result.message_length);
    verdict.has_fill = result.padding && analysis::HasFill(result);
    verdict.convincing = analysis::Convincing(result);
    verdict.fits_the_window = analysis::FitsTheWindow(result);
    verdict.reads_as_nothing = analysis::ReadsAsNothing(result);
    verdict.lines = VerdictLines(result, warned_before);
    return verdict;
}

}  // namespace zilmarin
