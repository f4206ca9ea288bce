#include "analysis/verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/turns.h"
#include "grille/blocks.h"

namespace zilmarin::analysis {

OrderChoice ChooseOrder(const LanguageModel& model, int size, std::span<const std::uint8_t> turns,
                        std::u16string_view cryptogram) {
    OrderChoice best;
    std::int64_t second = std::numeric_limits<std::int64_t>::min();
    best.score = std::numeric_limits<std::int64_t>::min();
    for (int rotation = 0; rotation < 4; ++rotation) {
        std::u16string text = DecryptBlocks(StencilOfTurns(size, turns, rotation), cryptogram);
        // A message starts as a sentence does, so the text is read as if it
        // followed the end of one.
        std::vector<SymbolClass> classes = {PunctuationClass(model.language()), kSpaceClass};
        for (const char16_t unit : text) {
            classes.push_back(ClassOf(model.language(), unit));
        }
        const std::int64_t score = model.LongTextUnits(classes);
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
