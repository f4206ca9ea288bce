#pragma once

// What every front end says of the grille's rule, in the one catalogue's
// phrases: the rule itself, and why a run under it refuses its input.

#include <cstddef>
#include <optional>

#include "common/phrases.h"
#include "grille/convention.h"
#include "grille/input_checks.h"

namespace zilmarin {

// "The grille: side 9, turned counter-clockwise, the centre left empty."
PhraseLine ConventionLine(const GrilleConvention& convention);

// The refusals that only another rule than the window's gives (the others are
// the window's own warnings): the key's length, the cryptogram's, the side.
// `size`: the N of the board an encryption would build.
std::optional<PhraseLine> RuleRefusalLine(InputRefusal refusal, std::size_t key_length,
                                          std::size_t cryptogram_length, const GrilleRule& rule,
                                          int size);

}  // namespace zilmarin
