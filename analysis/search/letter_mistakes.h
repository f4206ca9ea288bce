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

// A cryptogram a letter or two short of whole blocks, or a letter or two
// over: letters were left out or written twice while it was copied. Where is
// part of the unknown: the search reads the cryptogram repaired at a few
// places, finds the places that read best through the stencil found, and
// reads it repaired there.
namespace zilmarin::analysis {

// What stands for a letter left out in the text read.
inline constexpr char16_t kMissingLetterMark = u'?';
// What stands for it in the cryptogram mended while it is searched: a symbol
// of no class the models know well, since "?" reads as a sentence's end and
// draws the chunks' order to begin after it.
inline constexpr char16_t kMissingLetterInSearch = u'\uFFFD';

// The conventions of one block length that a length fits but for a letter or
// two: `off` is the length less whole blocks, −1 or −2 (letters missing), +1
// or +2 (extra).
// Where the letters of a mistake lie, in ascending order, one a letter off:
// for letters missing, the cells of the mended cryptogram they fill; for
// letters extra, their places in the cryptogram as given.
using MistakePlaces = std::vector<std::size_t>;

// A row of the board left out is a fit too: `off` is minus the side, `row` set.
struct LetterMistakeFit {
    std::vector<GrilleConvention> conventions;
    std::size_t block_length = 0;
    int off = 0;
    bool row = false;
};

// The places of a row left out: the cells of the mended cryptogram it fills,
// `row` counted over every block.
MistakePlaces RowPlaces(std::size_t row, int side);

// The fits of a cryptogram's length among the conventions a solve may try
// (CandidateConventions of the length mended), the longest blocks first.
std::vector<LetterMistakeFit> LetterMistakeFits(std::size_t length, const SolveOptions& options);

// The cryptogram with its letters put back at `places` (off < 0:
// kMissingLetterInSearch stands for each) or those at `places` taken out (off > 0).
std::u16string Repaired(std::u16string_view cryptogram, int off, const MistakePlaces& places);
inline std::u16string Repaired(std::u16string_view cryptogram, int off, std::size_t place) {
    return Repaired(cryptogram, off, MistakePlaces{place});
}

// The stencil of a key, "1" a hole, row by row.
Stencil StencilOfKey(std::u16string_view key, int side);

// Where the mistake lies that reads best through the key (row by row, "1" a
// hole) under the convention: every place of the block or two whose reading
// changes most by it.
// `off` is −1 or +1 here.
std::size_t BestMistakePlace(std::u16string_view cryptogram, int off, std::u16string_view key,
                             const GrilleConvention& convention, const LanguageModel& model);

// The same for a letter or two: with two, each place is sought in turn with
// the other mended where it stands.
MistakePlaces BestMistakePlaces(std::u16string_view cryptogram, int off, MistakePlaces places,
                                std::u16string_view key, const GrilleConvention& convention,
                                const LanguageModel& model);

// The row left out that reads best through the key: every row of every block tried.
MistakePlaces BestRowLeftOut(std::u16string_view cryptogram, std::u16string_view key,
                             const GrilleConvention& convention, const LanguageModel& model);

// The symbol that reads best at `at`, by the windows of four that hold it.
SymbolClass LikeliestAt(const LanguageModel& model, const std::vector<SymbolClass>& classes,
                        std::size_t at);

// Solve for a cryptogram that some fit allows: its reading as written, when
// some convention fits it whole, beside its readings with a letter mended,
// the one that reads best per character.
SolveOutcome SolveAroundLetterMistakes(std::u16string_view cryptogram, const LanguageModel& model,
                                       const SolveOptions& options, std::stop_token stop,
                                       const ProgressCallback& progress);

}  // namespace zilmarin::analysis
