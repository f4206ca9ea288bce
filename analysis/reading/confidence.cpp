// How sure a reading is: its closeness to the language against a shuffle,
// the restarts that agree on it, its script, its share of letters and its
// worst piece.
#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/language/alphabet.h"
#include "analysis/reading/certainty.h"

namespace zilmarin::analysis {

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

namespace {

double Closeness(const LanguageModel& model, double score_per_character) {
    const ModelCalibration& calibration = model.calibration();
    const double span = calibration.language_mean - calibration.shuffled_mean;
    return span <= 0 ? 0 : (score_per_character - calibration.shuffled_mean) / span;
}

// Of the share of letters: prose is about four fifths letters; a date, a time
// and a house number in a sentence leave it more than half.
// A piece of 50 characters read from the right stencil comes within 0.84 of
// the language (the worst of 28 Russian and 26 English pieces of our own
// held-out prose; the median 0.94 and 1.02); the same pieces shuffled came to
// 0.30 at most (`bench/reading_pieces_bench`). Below 0.6 a piece counts for
// less, at 0.3 for nothing.
constexpr double kPieceReads = 0.6;
constexpr double kPieceGarbled = 0.3;

}  // namespace

double LetterShare(std::u16string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto letters = std::count_if(text.begin(), text.end(), [](char16_t unit) {
        return IsCyrillicLetter(unit) || IsLatinLetter(unit);
    });
    return static_cast<double>(letters) / static_cast<double>(text.size());
}

double WorstPieceCloseness(const LanguageModel& model, std::u16string_view text) {
    const std::size_t pieces = std::max<std::size_t>(1, text.size() / kReadingPiece);
    double worst = std::numeric_limits<double>::infinity();
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::size_t start = piece * kReadingPiece;
        const std::size_t length = piece + 1 == pieces ? text.size() - start : kReadingPiece;
        worst =
            std::min(worst, Closeness(model, model.ScorePerCharacter(text.substr(start, length))));
    }
    return worst;
}

double ReadingConfidence(const LanguageModel& model, std::u16string_view text,
                         double score_per_character, int agreeing_restarts, bool exhaustive) {
    const double script = OwnScriptShare(model.language(), text);
    const double written_in_it = std::clamp((script - 0.5) / 0.4, 0.0, 1.0);
    const double letters = std::clamp(
        (LetterShare(text) - kLettersTooFew) / (kLettersEnough - kLettersTooFew), 0.0, 1.0);
    const double worst_piece = std::clamp(
        (WorstPieceCloseness(model, text) - kPieceGarbled) / (kPieceReads - kPieceGarbled), 0.0,
        1.0);
    return written_in_it * letters * worst_piece *
           Confidence(model, score_per_character, agreeing_restarts, exhaustive);
}

}  // namespace zilmarin::analysis
