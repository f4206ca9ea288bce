#include "analysis/verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/filler.h"
#include "analysis/turns.h"
#include "grille/blocks.h"

namespace zilmarin::analysis {

namespace {

bool IsUpperCase(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'\u0410' && unit <= u'\u042F') ||
           unit == u'\u0401';
}

bool IsLetter(char16_t unit) {
    return IsCyrillicLetter(unit) || IsLatinLetter(unit);
}

// A message begins with a capital letter far more often than a letter picked
// anywhere in it is one: the log of that likelihood ratio for the text's first
// character, as a bonus for an order that begins where a sentence does. Zero
// when the cryptogram's letters are all of one case, or the text does not
// begin with a letter.
std::int64_t CapitalStartUnits(std::u16string_view cryptogram, std::u16string_view text) {
    constexpr double kCapitalAtStart = 0.9;
    std::size_t letters = 0;
    std::size_t capitals = 0;
    for (const char16_t unit : cryptogram) {
        letters += IsLetter(unit) ? 1 : 0;
        capitals += IsUpperCase(unit) ? 1 : 0;
    }
    if (text.empty() || !IsLetter(text.front()) || capitals == 0 || capitals == letters) {
        return 0;
    }
    const double anywhere =
        std::clamp(static_cast<double>(capitals) / static_cast<double>(letters), 0.01, 0.99);
    const double ratio = IsUpperCase(text.front()) ? kCapitalAtStart / anywhere
                                                   : (1 - kCapitalAtStart) / (1 - anywhere);
    return std::llround(std::log(ratio) * LanguageModel::kUnitsPerNat);
}

}  // namespace

OrderChoice ChooseOrder(const LanguageModel& model, int size, std::span<const std::uint8_t> turns,
                        std::u16string_view cryptogram) {
    const bool filled = MayHoldFiller(cryptogram);
    OrderChoice best;
    std::int64_t second = std::numeric_limits<std::int64_t>::min();
    best.score = std::numeric_limits<std::int64_t>::min();
    for (int rotation = 0; rotation < 4; ++rotation) {
        std::u16string text = DecryptBlocks(StencilOfTurns(size, turns, rotation), cryptogram);
        // A short message is followed by its fill: the text up to the last
        // character that the fill cannot hold is read as language, the rest as
        // the fill's draws.
        const std::size_t message = filled ? MessageLength(text) : text.size();
        // A message starts as a sentence does, so the text is read as if it
        // followed the end of one.
        std::vector<SymbolClass> classes = {PunctuationClass(model.language()), kSpaceClass};
        for (std::size_t i = 0; i < message; ++i) {
            classes.push_back(ClassOf(model.language(), text[i]));
        }
        const std::int64_t score = model.LongTextUnits(classes) +
                                   FillUnits(std::u16string_view(text).substr(message)) +
                                   CapitalStartUnits(cryptogram, text);
        if (score > best.score) {
            second = best.score;
            best.rotation = rotation;
            best.text = std::move(text);
            best.score = score;
        } else if (score > second) {
            second = score;
        }
    }
    best.margin = static_cast<double>(best.score - second) / LanguageModel::kUnitsPerNat;
    return best;
}

double Confidence(const LanguageModel& model, double score_per_character, int agreeing_restarts,
                  bool exhaustive) {
    const ModelCalibration& calibration = model.calibration();
    const double span = calibration.language_mean - calibration.shuffled_mean;
    if (span <= 0) {
        return 0;
    }
    const double closeness = (score_per_character - calibration.shuffled_mean) / span;
    const double fit = std::clamp((closeness - 0.5) / (0.85 - 0.5), 0.0, 1.0);
    const double agreement =
        exhaustive ? 1.0 : 1.0 - std::pow(0.25, std::max(1, agreeing_restarts));
    return fit * agreement;
}

}  // namespace zilmarin::analysis
