#pragma once

#include <stop_token>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/search/exhaustive.h"
#include "grille/convention.h"

namespace zilmarin::analysis {

// SearchEveryStencil under any convention (the window's included): every
// turning grille of the side, a quarter of them on the ring, the few best
// scored again as real texts in their best order. Meant for sides up to 6
// (at most 9 orbits, 65 536 stencils on the ring).
ExhaustiveOutcome SearchEveryStencilUnder(const LanguageModel& model,
                                          const GrilleConvention& convention,
                                          std::u16string_view cryptogram, std::stop_token stop);

}  // namespace zilmarin::analysis
