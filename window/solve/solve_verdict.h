#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "analysis/conventions.h"
#include "analysis/padding.h"
#include "analysis/solve_policy.h"
#include "analysis/solver.h"
#include "grille/convention.h"
#include "grille/key_forms.h"
#include "grille/stencil.h"
#include "window/form/text_convert.h"

namespace zilmarin {

// What a finished solve tells the user, in the window's own terms: what it
// would put into the fields, and how far to trust it. The dialog shows it; the
// command puts it into the fields only when the user asks.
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
    // The text's first message_length code units are the message, the rest fill.
    qsizetype message_length = 0;
    // A message shorter than this may read as well through other stencils.
    qsizetype shortest_unique_message = 0;
    // No padding when nothing showed fill, or the search did not read the last block.
    std::optional<analysis::PaddingKind> padding;
    double confidence = 0;
    // What was known of the message and the text lacks.
    std::vector<std::u16string> missing_cribs;
    bool order_close = false;
    analysis::StopReason stop_reason = analysis::StopReason::kExhausted;
    double seconds = 0;
    int restarts = 0;
    int agreeing_restarts = 0;
    // Other stencils that read about as well, the closest first.
    std::vector<analysis::Alternative> alternatives;

    bool Convincing() const { return confidence >= analysis::kConvincingConfidence; }
    bool HasFill() const { return padding && message_length < text.size(); }
    bool FitsTheWindow() const { return analysis::IsDefaultConvention(convention); }
};

inline SolveVerdict MakeVerdict(const analysis::SolveResult& result) {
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
    verdict.message_length = static_cast<qsizetype>(result.message_length);
    verdict.shortest_unique_message = static_cast<qsizetype>(result.shortest_unique_message);
    verdict.padding = result.padding;
    verdict.confidence = result.confidence;
    verdict.missing_cribs = result.missing_cribs;
    verdict.order_close = result.order_close;
    verdict.stop_reason = result.stop_reason;
    verdict.seconds = result.seconds;
    verdict.restarts = result.restarts;
    verdict.agreeing_restarts = result.agreeing_restarts;
    verdict.alternatives = result.alternatives;
    return verdict;
}

}  // namespace zilmarin
