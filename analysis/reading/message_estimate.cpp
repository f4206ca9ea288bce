#include "analysis/reading/message_estimate.h"

#include <algorithm>
#include <cmath>

#include "analysis/language/filler.h"
#include "analysis/language/padding.h"
#include "analysis/reading/certainty.h"
#include "analysis/reading/readings_under.h"
#include "analysis/reading/result_reading.h"
#include "analysis/shared/conventions.h"
#include "grille/blocks.h"
#include "grille/key_size.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

namespace {

// The fill's characters that the fill alone explains: this program's draws put
// a digit in 10 of 39 places (of 36 in the Latin fill), so each digit stands
// for 3.9 characters of fill (3.6),
// but no more than the block's characters it could have drawn; a null letter is
// all fill.
std::optional<std::size_t> FillEstimate(const PaddingModel& padding, std::u16string_view block) {
    switch (padding.kind) {
        case PaddingKind::kProgramFill: {
            const std::u16string_view alphabet = padding.fill_alphabet;
            const auto digits = std::count_if(block.begin(), block.end(), [](char16_t unit) {
                return unit >= u'0' && unit <= u'9';
            });
            // No more than the characters the fill can write: the Latin letters
            // of an English message amid the Cyrillic fill (or its spaces and
            // marks) are message.
            const auto fillable = std::count_if(block.begin(), block.end(), [&](char16_t unit) {
                return alphabet.find(unit) != std::u16string_view::npos;
            });
            return std::min(static_cast<std::size_t>(fillable),
                            static_cast<std::size_t>(
                                std::lround(static_cast<double>(digits) * FillPerDigit(alphabet))));
        }
        case PaddingKind::kNullLetter:
            return static_cast<std::size_t>(
                std::count(block.begin(), block.end(), padding.null_letter));
        case PaddingKind::kOwnLetters:
            // Letters padded with letters show no count of their own.
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> EstimateMessageLength(const LanguageModel& model,
                                                 const PaddingModel& padding,
                                                 std::u16string_view block) {
    if (padding.kind != PaddingKind::kOwnLetters) {
        const std::optional<std::size_t> fill = FillEstimate(padding, block);
        return fill ? block.size() - std::min(*fill, block.size()) : std::optional<std::size_t>{};
    }
    const double space_share =
        std::exp(static_cast<double>(model.shorter()[kSpaceClass]) / LanguageModel::kUnitsPerNat);
    const auto spaces = std::count_if(block.begin(), block.end(), [&](char16_t unit) {
        return ClassOf(model.language(), unit) == kSpaceClass;
    });
    if (spaces == 0 || space_share <= 0) {
        return std::nullopt;
    }
    return std::min(block.size(), static_cast<std::size_t>(
                                      std::lround(static_cast<double>(spaces) / space_share)));
}

std::optional<ShortMessageWarning> WarnShortMessage(const LanguageModel& model,
                                                    std::u16string_view cryptogram) {
    std::optional<int> size;
    for (int n = kMinGrilleSize; n <= kMaxGrilleSize; ++n) {
        if (cryptogram.size() == BlockLength(n)) {
            size = n;
        }
    }
    if (!size) {
        return std::nullopt;
    }
    const std::optional<PaddingModel> padding = ChoosePadding(model, cryptogram);
    if (!padding) {
        return std::nullopt;
    }
    const std::optional<std::size_t> fill = FillEstimate(*padding, cryptogram);
    if (!fill) {
        return std::nullopt;
    }
    ShortMessageWarning warning;
    warning.size = *size;
    warning.fill_estimate = std::min(*fill, cryptogram.size());
    warning.message_estimate = cryptogram.size() - warning.fill_estimate;
    warning.shortest_unique =
        reading::CitedUniqueLength(model, GrilleConvention{.side = 2 * *size}, cryptogram);
    if (warning.message_estimate >= warning.shortest_unique) {
        return std::nullopt;
    }
    return warning;
}

}  // namespace zilmarin::analysis
