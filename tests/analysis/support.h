#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis::test_support {

// The model that the build made, loaded once.
const LanguageModel& Model(Language language, Writing writing = Writing::kProse);

std::vector<std::uint8_t> RandomTurns(int size, std::uint64_t seed);

// The text written block after block through the grille of the turns.
std::u16string Encrypt(int size, const std::vector<std::uint8_t>& turns, std::u16string_view text);

}  // namespace zilmarin::analysis::test_support
