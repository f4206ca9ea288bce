#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/search/solver.h"
#include "grille/convention.h"

// A cryptogram a letter short of whole blocks, or a letter over: a letter
// was left out or written twice while it was copied. Where is part of the
// unknown: the search reads the cryptogram repaired at a few places, finds
// the place that reads best through the stencil found, and reads it repaired
// there.
namespace zilmarin::analysis {

// What stands for a letter left out in the text read.
inline constexpr char16_t kMissingLetterMark = u'?';
// What stands for it in the cryptogram mended while it is searched: a symbol
// of no class the models know well, since "?" reads as a sentence's end and
// draws the chunks' order to begin after it.
inline constexpr char16_t kMissingLetterInSearch = u'\uFFFD';

// The conventions of one block length that a length fits but for one letter:
// `off` is the length less whole blocks, −1 (a letter missing) or +1 (extra).
struct LetterMistakeFit {
    std::vector<GrilleConvention> conventions;
    std::size_t block_length = 0;
    int off = 0;
};

// The fits of a cryptogram's length among the conventions a solve may try
// (CandidateConventions of the length mended), the longest blocks first.
std::vector<LetterMistakeFit> LetterMistakeFits(std::size_t length, const SolveOptions& options);

// The cryptogram with its letter put back before `place` (off −1:
// kMissingLetterInSearch stands for it) or the letter at `place` taken out (off +1).
std::u16string Repaired(std::u16string_view cryptogram, int off, std::size_t place);

// The stencil of a key, "1" a hole, row by row.
Stencil StencilOfKey(std::u16string_view key, int side);

// Where the mistake lies that reads best through the key (row by row, "1" a
// hole) under the convention: every place of the block or two whose reading
// changes most by it.
std::size_t BestMistakePlace(std::u16string_view cryptogram, int off, std::u16string_view key,
                             const GrilleConvention& convention, const LanguageModel& model);

// Solve for a cryptogram that some fit allows: its reading as written, when
// some convention fits it whole, beside its readings with a letter mended,
// the one that reads best per character.
SolveOutcome SolveAroundLetterMistakes(std::u16string_view cryptogram, const LanguageModel& model,
                                       const SolveOptions& options, std::stop_token stop,
                                       const ProgressCallback& progress);

}  // namespace zilmarin::analysis
