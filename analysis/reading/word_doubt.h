#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/shared/solve_result.h"

namespace zilmarin::analysis::reading {

// How many words of a message its language's dictionary does not know (words
// of 4 to 24 letters between non-letters); nothing without a dictionary.
std::optional<std::size_t> UnknownWordsIn(const LanguageModel& model, std::u16string_view message);

// A short message read one or two orbits' turns from the true stencil trades a
// letter between two words: «дорогие выроси» for «дороги выросли», read within
// a few nats of each other. When the answer holds a word its dictionary does
// not know and such a near reading (within kWordDoubtMargin nats) holds fewer,
// the language cannot tell which is the message: the answer is held at
// kPartlyReadConfidence and the other offered as its alternative. A message
// whose dictionary lacks one of its true words (a form the expansion missed)
// keeps its confidence, since the readings near it hold more unknown words,
// not fewer.
inline constexpr double kWordDoubtMargin = 8.0;
// Longer messages are left alone: one letter traded weighs little beside the
// rest of the text, and the readings to try grow with the block.
inline constexpr std::size_t kWordDoubtLongestMessage = 100;
// The readings of the answer's neighbours that are turned one orbit further:
// the closest few.
inline constexpr std::size_t kWordDoubtSecondTurns = 8;
SolveResult DoubtBesideKnownWords(SolveResult result, const LanguageModel& model,
                                  std::u16string_view cryptogram,
                                  std::span<const std::uint8_t> allowed_turns);

}  // namespace zilmarin::analysis::reading
