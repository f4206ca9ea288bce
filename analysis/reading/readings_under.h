#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/reading/certainty.h"
#include "grille/convention.h"

// A stencil's text read under any convention, and how short a message its
// cryptogram leaves unique.
namespace zilmarin::analysis {

// ChooseOrder under any convention (exactly ChooseOrder for the window's).
OrderChoice ChooseOrderUnder(const LanguageModel& model, const GrilleConvention& convention,
                             std::span<const std::uint8_t> turns, std::u16string_view cryptogram,
                             const PaddingModel* padding = nullptr,
                             std::span<const std::uint8_t> allowed_turns = {});

// The key's bits that a cryptogram leaves open to a reading in `language`:
// each orbit's hole lies in one of its cells of the last block (where a short
// message and its fill lie) whose character the message may hold, and a letter
// of another script is fill for certain (this program's Cyrillic fill beside an
// English message). Two bits fewer: the quarter turns of one stencil read the
// same chunks, told apart by their order.
double OpenKeyBits(Language language, const GrilleConvention& convention,
                   std::u16string_view cryptogram);

// ShortestUniqueMessageFor the bits that the cryptogram leaves open.
std::size_t ShortestUniqueMessageUnder(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::u16string_view cryptogram);

}  // namespace zilmarin::analysis
