#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/shared/short_message.h"

namespace zilmarin::analysis {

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
