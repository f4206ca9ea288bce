/*
 * Lowers the confidence of a solved result when part of it does not read as the language. One
 * check scores the text of each stencil position by itself; the other asks what share of the
 * message is known words. Both cap the confidence at the same value, never raise it, and leave it
 * alone when they cannot tell.
 */
#include "analysis/reading/partial_reading.h"

#include <algorithm>

#include "grille/convention.h"

namespace zilmarin::analysis::reading {

namespace {

// A position reads when its characters come this far from shuffled letters to
// the language (a position written in another order reads about as shuffled
// letters do, near 0; a faultless one near 1).
constexpr double kReadsFrom = 0.25;
// Fewer characters of a position tell too little.
constexpr std::size_t kFewestCharacters = 20;

}  // namespace

std::optional<std::array<bool, 4>> PositionsReading(const LanguageModel& model,
                                                    const SolveResult& result) {
    if (result.convention.backwards) {
        return std::nullopt;
    }
    const ModelCalibration& calibration = model.calibration();
    // The distance between the two ends of the scale. With means of -3 for shuffled letters and -2
    // for the language, a score of -2.8 comes to 0.2, below the 0.25 needed.
    const double span = calibration.language_mean - calibration.shuffled_mean;
    const std::size_t block = BlockLength(result.convention);
    const auto holes = static_cast<std::size_t>(HoleCount(result.convention.side));
    // A zero block is caught before the remainder is taken, and a span that is not positive before
    // anything is divided by it.
    if (span <= 0 || block == 0 || result.text.size() % block != 0) {
        return std::nullopt;
    }
    const std::size_t message_end = result.message_start + result.message_length;
    std::array<bool, 4> reads{};
    int reading = 0;
    for (std::size_t position = 0; position < 4; ++position) {
        std::u16string characters;
        // Steps through the same chunk of each block: with 9 holes and blocks of 36, position 1
        // starts at 9, 45, 81.
        for (std::size_t start = position * holes; start + holes <= result.text.size();
             start += block) {
            // A chunk that lies partly outside the message is left out whole, so fill does not
            // lower the score.
            if (start >= result.message_start && start + holes <= message_end) {
                characters += std::u16string_view(result.text).substr(start, holes);
                // Chunks of one position are not neighbours in the text, so a mark parts them. It
                // counts towards the size tested below: two chunks of 9 make 20.
                characters += u'_';
            }
        }
        if (characters.size() < kFewestCharacters) {
            return std::nullopt;
        }
        const double closeness =
            (model.ScorePerCharacter(characters) - calibration.shuffled_mean) / span;
        reads[position] = closeness >= kReadsFrom;
        reading += reads[position] ? 1 : 0;
    }
    if (reading == 0 || reading == 4) {
        return std::nullopt;
    }
    return reads;
}

SolveResult DoubtPartialReading(SolveResult result, const LanguageModel& model) {
    result.positions_reading = PositionsReading(model, result);
    if (result.positions_reading) {
        result.confidence = std::min(result.confidence, kPartlyReadConfidence);
    }
    return result;
}

double HeldForUnknownWords(const LanguageModel& model, std::u16string_view message,
                           double confidence) {
    const std::vector<SymbolClass> classes = ClassesOf(model.language(), message);
    const std::optional<double> share = KnownWordShare(model.words(), model.language(), classes);
    // A share of exactly 0.6 is not held, and without a share the confidence stays as given.
    return share && *share < kKnownWordShareSure ? std::min(confidence, kPartlyReadConfidence)
                                                 : confidence;
}

bool JudgedByItsWords(const SolveResult& result) {
    // With a shortest unique length of 40, a message of 119 is judged and one of 120 is not,
    // unless it has fill. Zero needs its own test, since no length is below three times zero.
    return HasFill(result) || result.shortest_unique_message == 0 ||
           result.message_length < kWordsJudgedWithin * result.shortest_unique_message;
}

SolveResult DoubtUnknownWords(SolveResult result, const LanguageModel& model) {
    if (!JudgedByItsWords(result)) {
        return result;
    }
    result.confidence = HeldForUnknownWords(model, MessageOf(result), result.confidence);
    return result;
}

}  // namespace zilmarin::analysis::reading
