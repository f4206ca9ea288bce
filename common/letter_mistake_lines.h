#pragma once

// The verdict's lines of a letter left out or written twice, and the refusal
// of a length that no grille fits even so.

#include <vector>

#include "analysis/solve.h"
#include "common/phrases.h"

namespace zilmarin {

// Where the letter was left out or which one is extra, and for a cryptogram
// of several blocks, in which block: nothing for another kind of mistake.
void AppendMistakeLines(const analysis::SolveResult& result, std::vector<PhraseLine>& lines);

// A length no grille fits: how far it is from the nearest whole blocks.
PhraseLine LengthRefusalLine(const analysis::SolveRefusal& refusal);

}  // namespace zilmarin
