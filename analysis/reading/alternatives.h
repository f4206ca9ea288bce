#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/shared/solve_result.h"
#include "grille/convention.h"

// Other stencils whose texts read about as well as the answer's: the answer is
// then not the only one the cryptogram allows, and the result says so.
namespace zilmarin::analysis {

// A reading this much less likely than the answer (20 to 1) is still "about as
// well"; the same margin marks a close call between the chunks' orders.
inline constexpr double kAlternativeMargin = 3.0;
inline constexpr std::size_t kMaxAlternatives = 3;
// How many of a search's other outcomes are read as texts to look for them.
inline constexpr std::size_t kAlternativesRead = 8;

// Reads the stencils given (turns under the result's convention, best first)
// and keeps as alternatives those whose message differs from the answer's and
// from each other's and whose text reads within the margin.
void AddAlternatives(SolveResult& result, const std::vector<std::vector<std::uint8_t>>& candidates,
                     const LanguageModel& model, std::u16string_view cryptogram,
                     const std::optional<PaddingModel>& padding,
                     std::span<const std::uint8_t> allowed_turns);

// The stencils one orbit's turn away from `turns` (the answer's, under the
// result's convention), read as AddAlternatives reads candidates: a short
// message amid its fill has neighbours that trade one of its letters for a
// fill letter, and one that reads about as well makes the answer no surer.
void AddNeighbours(SolveResult& result, std::span<const std::uint8_t> turns,
                   const LanguageModel& model, std::u16string_view cryptogram,
                   const std::optional<PaddingModel>& padding,
                   std::span<const std::uint8_t> allowed_turns);

// `other`, a reading of the same cryptogram that lost to `result` (another size,
// convention or search), and its alternatives, offered as alternatives to `result`.
void MergeAlternatives(SolveResult& result, const SolveResult& other,
                       std::u16string_view cryptogram);

// What a reading under the window's convention is credited, in nats, before it is
// compared with readings under other conventions: this program writes the window's
// grilles, and another convention wins only by reading clearly better.
inline constexpr double kWindowConventionPrior = kAlternativeMargin;

// Whether `second` reads better than `first`, the window's convention credited.
bool ReadsBetter(const SolveResult& second, const SolveResult& first,
                 std::u16string_view cryptogram);

// The likelier of two readings of the cryptogram (the first of equals), the
// other offered as its alternative.
SolveResult LikelierReading(SolveResult first, SolveResult second, std::u16string_view cryptogram);

// When nothing reads convincingly, a reading under another convention is no
// evidence of that convention: the window's reading stays the answer, the other
// its alternative, and the search's stop reason is the whole search's.
SolveResult KeepTheWindowsReading(SolveResult window_reading, SolveResult best,
                                  std::u16string_view cryptogram);

// The share of belief the answer keeps beside its alternatives, each weighted
// by how much less likely it is: 1 with none, 1/2 beside one that reads as well.
double ShareBesideAlternatives(const SolveResult& result);

}  // namespace zilmarin::analysis
