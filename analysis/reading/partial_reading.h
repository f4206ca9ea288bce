#pragma once

#include <array>
#include <optional>

#include "analysis/language/language_model.h"
#include "analysis/shared/solve_result.h"

namespace zilmarin::analysis::reading {

// Whether the text read in each of the stencil's four positions reads as the
// language, when some do and others do not: a mistake in writing the
// cryptogram that the solver could not undo, or a stencil right only in part.
// Nothing when every position reads or none does, or the message holds too
// little of each position to tell. Forwards grilles only.
std::optional<std::array<bool, 4>> PositionsReading(const LanguageModel& model,
                                                    const SolveResult& result);

// The most a text is believed that reads in some positions and not in others.
inline constexpr double kPartlyReadConfidence = 0.45;

// The result with `positions_reading` set and its confidence held below
// probably right when only some positions read.
SolveResult DoubtPartialReading(SolveResult result, const LanguageModel& model);

// A message fewer of whose words its language's dictionary knows than this
// share (by their letters) is held at kPartlyReadConfidence too: a wrong
// stencil's near-words («дурмолчанизка», «рюкзаж») that the n-grams rate well.
// Of the held-out everyday sentences, every true one came to 0.64 or more, the
// confident misreadings to 0 to 0.63.
inline constexpr double kKnownWordShareSure = 0.6;
// Only a message amid its fill, or near the shortest unique length, is judged
// so: a longer text (a full block of technical prose: «dpkg», «debconf») reads
// surely by its n-grams, however few of its words a dictionary knows, and
// holding it kept the search going to its time limit on texts read exactly.
inline constexpr std::size_t kWordsJudgedWithin = 3;
bool JudgedByItsWords(const SolveResult& result);
double HeldForUnknownWords(const LanguageModel& model, std::u16string_view message,
                           double confidence);
SolveResult DoubtUnknownWords(SolveResult result, const LanguageModel& model);

}  // namespace zilmarin::analysis::reading
