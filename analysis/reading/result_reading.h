#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/shared/solve_options.h"
#include "analysis/shared/solve_result.h"
#include "grille/convention.h"

// How the solver reads a stencil it has found: the result it makes of it, and
// the same stencil turned the other way.
namespace zilmarin::analysis::reading {

// The blocks that the search scores: a few already tell stencils apart, and
// every move costs a lookup in each block searched.
inline constexpr std::size_t kSearchedBlocks = 4;
std::u16string_view SearchedPart(std::u16string_view cryptogram,
                                 const GrilleConvention& convention);

// The padding the last block is read with, when the search reads that block.
std::optional<PaddingModel> PaddingFor(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::u16string_view cryptogram);

// What of a result is rated: its message, or the whole text where the message
// is shorter than kShortestRatedMessage characters.
inline constexpr std::size_t kShortestRatedMessage = 16;
std::u16string_view RatedText(const SolveResult& result);

// The shortest message a reading cites as unique: the unicity length under its
// convention, and never less than a message the solver rates on its own. A
// shorter one (`Call_me_at_six.` amid this program's fill) is rated with its
// fill, reads as no language, and would keep the search going to its limit for
// a certainty it cannot reach: it is a guess, said so after the first look.
std::size_t CitedUniqueLength(const LanguageModel& model, const GrilleConvention& convention,
                              std::u16string_view cryptogram);

// The result of a stencil: the order of its chunks chosen on the searched
// blocks, then the whole cryptogram read through it.
SolveResult MakeResult(const LanguageModel& model, const GrilleConvention& convention,
                       std::u16string_view cryptogram, std::span<const std::uint8_t> turns,
                       const std::optional<PaddingModel>& padding,
                       std::span<const std::uint8_t> allowed_turns);

// How sure the result is, by ReadingConfidence over its rated text: the
// text's reading and its worst piece, the restarts' agreement, the script
// and the share of letters; held below probably right when the dictionary
// knows too few of its message's words.
double ResultConfidence(const LanguageModel& model, const SolveResult& result, int agreeing,
                        bool exhaustive);

// A stencil turned the other way reads the same four chunks with the second
// and fourth swapped, so the search in one direction finds, nearly, the
// stencil of both: the true boundaries between the chunks (the chosen order's
// score) tell which way it turned. The result, or its stencil read `other`'s way.
SolveResult BetterOfBothTurns(SolveResult result, const GrilleConvention& other,
                              std::u16string_view cryptogram, const LanguageModel& model,
                              const SolveOptions& options);

GrilleConvention TurnedOtherWay(GrilleConvention convention);

bool Holds(const std::vector<GrilleConvention>& conventions, const GrilleConvention& convention);

}  // namespace zilmarin::analysis::reading
