#pragma once

#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/shared/solve_result.h"

namespace zilmarin::analysis::reading {

// How a found stencil's reading may be named: the turn its mistakes are told
// in (the window's, clockwise, unless only the other was asked for), and
// whether the other turn is a grille the search may find, so that its order of
// the passes is no mistake.
struct MistakeFrame {
    TurnDirection turn = TurnDirection::kClockwise;
    bool other_turn_allowed = true;
};

// The result read again around the mistakes people make in writing a
// cryptogram: the passes written in other positions, a pass in the previous
// position's order, a row copied twice, two neighbours swapped. A mistake is
// taken when its reading beats the faultless one by more than a mistake of
// its kind could gain by chance; the result then carries it (`mistake`), its
// text read with the mistake undone and its confidence that text's. Otherwise
// the result as it was. Only forwards grilles of the blocks the search reads.
SolveResult ReadAroundWritingMistakes(SolveResult result, std::u16string_view cryptogram,
                                      const LanguageModel& model, const MistakeFrame& frame);

}  // namespace zilmarin::analysis::reading
