#include "analysis/reading/result_reading.h"

#include <algorithm>
#include <cmath>

#include "analysis/reading/alternatives.h"
#include "analysis/reading/certainty.h"
#include "analysis/reading/partial_reading.h"
#include "analysis/reading/readings_under.h"
#include "analysis/shared/conventions.h"

namespace zilmarin::analysis::reading {

std::u16string_view SearchedPart(std::u16string_view cryptogram,
                                 const GrilleConvention& convention) {
    return cryptogram.substr(
        0, std::min(cryptogram.size(), kSearchedBlocks * BlockLength(convention)));
}

std::optional<PaddingModel> PaddingFor(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::u16string_view cryptogram) {
    if (SearchedPart(cryptogram, convention).size() != cryptogram.size()) {
        return std::nullopt;
    }
    return ChoosePadding(model, cryptogram.substr(cryptogram.size() - BlockLength(convention)));
}

std::u16string_view RatedText(const SolveResult& result) {
    // The fill of a short message reads as nonsense: the message alone is rated.
    return result.message_length >= kShortestRatedMessage ? MessageOf(result)
                                                          : std::u16string_view(result.text);
}

namespace {

// How much longer than the count a message had to be to read surely, as one's
// own sentences amid this program's fill measured it (`bench/reliability.py`):
// Russian at N = 6, counted 33, read 3 of 11 times at 30 to 34 characters and
// 11 of 12 at 35 to 39; at N = 5, counted 23, 2 of 8 below 25 and 6 of 6 at 25
// to 29. The other languages read every sentence of 15 characters or more.
double MeasuredScale(Language language) {
    return language == Language::kRussian ? 1.06 : 1.0;
}

}  // namespace

std::size_t CitedUniqueLength(const LanguageModel& model, const GrilleConvention& convention,
                              std::u16string_view cryptogram) {
    const double counted =
        static_cast<double>(ShortestUniqueMessageUnder(model, convention, cryptogram));
    return std::max(static_cast<std::size_t>(std::ceil(counted * MeasuredScale(model.language()))),
                    kShortestRatedMessage);
}

SolveResult MakeResult(const LanguageModel& model, const GrilleConvention& convention,
                       std::u16string_view cryptogram, std::span<const std::uint8_t> turns,
                       const std::optional<PaddingModel>& padding,
                       std::span<const std::uint8_t> allowed_turns) {
    const std::u16string_view searched = SearchedPart(cryptogram, convention);
    OrderChoice choice = ChooseOrderUnder(model, convention, turns, searched,
                                          padding ? &*padding : nullptr, allowed_turns);
    SolveResult result;
    result.convention = convention;
    const bool even = convention.side % 2 == 0;
    result.size = even ? convention.side / 2 : 0;
    result.blocks = static_cast<int>(cryptogram.size() / BlockLength(convention));
    result.language = model.language();
    const Stencil stencil = StencilUnder(convention, turns, choice.rotation);
    result.stencil = EvenStencilOf(stencil).value_or(Stencil{});
    result.key = SquareKeyText(stencil);
    result.text = searched.size() == cryptogram.size()
                      ? std::move(choice.text)
                      : DecryptBlocks(stencil, convention, cryptogram);
    result.shortest_unique_message = CitedUniqueLength(model, convention, cryptogram);
    if (padding) {
        result.padding = padding->kind;
        result.message_start = choice.message_start;
        result.message_length = choice.message_length;
    } else {
        result.message_length = result.text.size();
    }
    result.score_per_character = model.ScorePerCharacter(RatedText(result));
    result.whole_score_per_character =
        static_cast<double>(choice.score) / LanguageModel::kUnitsPerNat /
        static_cast<double>(std::max<std::size_t>(1, searched.size()));
    result.order_margin = choice.margin;
    result.order_close = IsCloseOrder(choice.margin, model.writing());
    return result;
}

double ResultConfidence(const LanguageModel& model, const SolveResult& result, int agreeing,
                        bool exhaustive) {
    const double rating = ReadingConfidence(model, RatedText(result), result.score_per_character,
                                            agreeing, exhaustive);
    return JudgedByItsWords(result) ? HeldForUnknownWords(model, MessageOf(result), rating)
                                    : rating;
}

SolveResult BetterOfBothTurns(SolveResult result, const GrilleConvention& other,
                              std::u16string_view cryptogram, const LanguageModel& model,
                              const SolveOptions& options) {
    Stencil stencil{result.convention.side, {}};
    for (const char16_t digit : result.key) {
        stencil.holes.push_back(digit == u'1' ? 1 : 0);
    }
    const std::optional<std::vector<std::uint8_t>> turns = TurnsOf(stencil, other.turn);
    if (!turns) {
        return result;
    }
    SolveResult twin =
        MakeResult(model, other, cryptogram, *turns, PaddingFor(model, other, cryptogram),
                   AllowedTurnsUnder(other, options.allowed_turns));
    if (!ReadsBetter(twin, result, cryptogram)) {
        return result;
    }
    twin.restarts = result.restarts;
    twin.agreeing_restarts = result.agreeing_restarts;
    twin.stop_reason = result.stop_reason;
    twin.confidence = ResultConfidence(model, twin, result.agreeing_restarts,
                                       result.stop_reason == StopReason::kExhausted);
    MergeAlternatives(twin, result, cryptogram);
    return twin;
}

GrilleConvention TurnedOtherWay(GrilleConvention convention) {
    convention.turn = convention.turn == TurnDirection::kClockwise
                          ? TurnDirection::kCounterClockwise
                          : TurnDirection::kClockwise;
    return convention;
}

bool Holds(const std::vector<GrilleConvention>& conventions, const GrilleConvention& convention) {
    return std::find(conventions.begin(), conventions.end(), convention) != conventions.end();
}

}  // namespace zilmarin::analysis::reading
