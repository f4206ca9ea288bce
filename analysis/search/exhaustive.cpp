#include "analysis/search/exhaustive.h"

#include "analysis/search/every_stencil.h"

namespace zilmarin::analysis {

ExhaustiveOutcome SearchEveryStencil(const LanguageModel& model, int size,
                                     std::u16string_view cryptogram, std::stop_token stop) {
    return SearchEveryStencilUnder(model, GrilleConvention{2 * size}, cryptogram, stop);
}

}  // namespace zilmarin::analysis
