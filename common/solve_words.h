#pragma once

// What every front end says of a solve, in the one catalogue's phrases
// (common/phrases.h): the verdict's lines, the warning before a search, its
// progress and its refusals.

#include <optional>
#include <vector>

#include "analysis/solve.h"
#include "common/phrases.h"

namespace zilmarin {

using SolveLine = PhraseLine;

// The verdict on a result: how sure the solver is, what it lacks of the known
// text, the grille when it is not the window's, where the message ends, whether
// the answer is unique, why the search stopped, and whether the chunks' order
// was a close call, in this order; or, when nothing read as any language, that
// alone. `warned_before`: the short-message warning given before the search,
// taken back here when a convincing message long enough for one answer was found.
std::vector<SolveLine> VerdictLines(
    const analysis::SolveResult& result,
    const std::optional<analysis::ShortMessageWarning>& warned_before = std::nullopt);

// The mistake in writing the cryptogram that the text was read around, or
// the positions of the stencil that read when only some do; and, for a
// cryptogram of several blocks, the block the mistake is in.
std::optional<SolveLine> MistakeLine(const analysis::SolveResult& result);
std::optional<SolveLine> MistakeBlockLine(const analysis::SolveResult& result);

SolveLine ShortMessageLine(const analysis::ShortMessageWarning& warning);
// How long the search has run, and at most how long it has left (a limit of 0:
// no limit).
SolveLine ProgressLine(double seconds, double limit);
// Why a request was not searched; nothing for what only the command line's
// options can get wrong (the known cells).
std::optional<SolveLine> RefusalLine(const analysis::SolveRefusal& refusal);

}  // namespace zilmarin
