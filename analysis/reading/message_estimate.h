#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"

namespace zilmarin::analysis {

// A warning given before any search: the cryptogram's fill shows that its
// message is too short for any stencil of its size to be told apart by
// reading. A transposition keeps the block's characters, only not their order,
// so the fill's marks (this program's digits, a null letter) can be counted
// before the stencil is known.
struct ShortMessageWarning {
    int size = 0;                      // N of the one block
    std::size_t fill_estimate = 0;     // characters that look like fill
    std::size_t message_estimate = 0;  // the rest of the block
    std::size_t shortest_unique = 0;   // ShortestUniqueMessage at that size
};

// For a cryptogram of one block of the window's convention: the warning when
// the message, as far as the fill's marks tell, is shorter than what is unique.
// How long the message of one block is, as far as the block's marks tell: the
// block less its fill estimate (this program's digits, a null letter), or, for
// letters padded with letters, the word spaces at the language's share of
// them, since the fill has none. Nothing when the marks tell nothing.
std::optional<std::size_t> EstimateMessageLength(const LanguageModel& model,
                                                 const PaddingModel& padding,
                                                 std::u16string_view block);

std::optional<ShortMessageWarning> WarnShortMessage(const LanguageModel& model,
                                                    std::u16string_view cryptogram);

}  // namespace zilmarin::analysis
