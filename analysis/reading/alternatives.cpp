#include "analysis/reading/alternatives.h"

#include <algorithm>
#include <cmath>

#include "analysis/reading/result_reading.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/turns.h"

namespace zilmarin::analysis {

namespace {

// The characters a reading's whole score is over: the blocks it searched. Readings
// of conventions with other blocks are compared per character, over the
// answer's length.
double SearchedLength(const SolveResult& result, std::u16string_view cryptogram) {
    return static_cast<double>(reading::SearchedPart(cryptogram, result.convention).size());
}

// Keeps the closest few, each with a message of its own.
void Offer(SolveResult& result, Alternative candidate) {
    if (candidate.behind > kAlternativeMargin || MessageOf(candidate) == MessageOf(result)) {
        return;
    }
    const auto same = std::find_if(
        result.alternatives.begin(), result.alternatives.end(),
        [&](const Alternative& kept) { return MessageOf(kept) == MessageOf(candidate); });
    if (same != result.alternatives.end()) {
        if (same->behind <= candidate.behind) {
            return;
        }
        result.alternatives.erase(same);
    }
    const auto place = std::upper_bound(
        result.alternatives.begin(), result.alternatives.end(), candidate.behind,
        [](double behind, const Alternative& kept) { return behind < kept.behind; });
    result.alternatives.insert(place, std::move(candidate));
    if (result.alternatives.size() > kMaxAlternatives) {
        result.alternatives.pop_back();
    }
}

Alternative AlternativeOf(const SolveResult& reading, double behind) {
    return {reading.convention,     reading.key,           reading.text,
            reading.message_length, std::max(0.0, behind), reading.message_start};
}

}  // namespace

void AddAlternatives(SolveResult& result, const std::vector<std::vector<std::uint8_t>>& candidates,
                     const LanguageModel& model, std::u16string_view cryptogram,
                     const std::optional<PaddingModel>& padding,
                     std::span<const std::uint8_t> allowed_turns) {
    const double length = SearchedLength(result, cryptogram);
    for (std::size_t i = 0; i < candidates.size() && i < kAlternativesRead; ++i) {
        const SolveResult reading = reading::MakeResult(model, result.convention, cryptogram,
                                                        candidates[i], padding, allowed_turns);
        Offer(result, AlternativeOf(reading, (result.whole_score_per_character -
                                              reading.whole_score_per_character) *
                                                 length));
    }
}

void AddNeighbours(SolveResult& result, std::span<const std::uint8_t> turns,
                   const LanguageModel& model, std::u16string_view cryptogram,
                   const std::optional<PaddingModel>& padding,
                   std::span<const std::uint8_t> allowed_turns) {
    const double length = SearchedLength(result, cryptogram);
    std::vector<std::uint8_t> neighbour(turns.begin(), turns.end());
    for (std::size_t orbit = 0; orbit < neighbour.size(); ++orbit) {
        const std::uint8_t own = neighbour[orbit];
        for (std::uint8_t turn = 0; turn < 4; ++turn) {
            const bool allowed =
                orbit >= allowed_turns.size() || ((allowed_turns[orbit] >> turn) & 1) != 0;
            if (turn == own || !allowed) {
                continue;
            }
            neighbour[orbit] = turn;
            const SolveResult reading = reading::MakeResult(model, result.convention, cryptogram,
                                                            neighbour, padding, allowed_turns);
            Offer(result, AlternativeOf(reading, (result.whole_score_per_character -
                                                  reading.whole_score_per_character) *
                                                     length));
        }
        neighbour[orbit] = own;
    }
}

void MergeAlternatives(SolveResult& result, const SolveResult& other,
                       std::u16string_view cryptogram) {
    const double length = SearchedLength(result, cryptogram);
    const double other_length = SearchedLength(other, cryptogram);
    const double gap = result.whole_score_per_character - other.whole_score_per_character;
    Offer(result, AlternativeOf(other, gap * length));
    for (const Alternative& alternative : other.alternatives) {
        // Its gap to `other`, per character, then to the answer.
        const double behind = (gap + alternative.behind / other_length) * length;
        Alternative merged = alternative;
        merged.behind = std::max(0.0, behind);
        Offer(result, std::move(merged));
    }
}

bool ReadsBetter(const SolveResult& second, const SolveResult& first,
                 std::u16string_view cryptogram) {
    const double length =
        std::max(SearchedLength(first, cryptogram), SearchedLength(second, cryptogram));
    const auto credited = [&](const SolveResult& reading) {
        const double prior = IsDefaultConvention(reading.convention) ? kWindowConventionPrior : 0;
        return reading.whole_score_per_character * length + prior;
    };
    return credited(second) > credited(first);
}

SolveResult LikelierReading(SolveResult first, SolveResult second, std::u16string_view cryptogram) {
    if (ReadsBetter(second, first, cryptogram)) {
        std::swap(first, second);
    }
    MergeAlternatives(first, second, cryptogram);
    return first;
}

SolveResult KeepTheWindowsReading(SolveResult window_reading, SolveResult best,
                                  std::u16string_view cryptogram) {
    if (IsDefaultConvention(best.convention)) {
        return best;
    }
    window_reading.stop_reason = best.stop_reason;
    MergeAlternatives(window_reading, best, cryptogram);
    return window_reading;
}

double ShareBesideAlternatives(const SolveResult& result) {
    double weights = 1;
    for (const Alternative& alternative : result.alternatives) {
        weights += std::exp(-alternative.behind);
    }
    return 1 / weights;
}

}  // namespace zilmarin::analysis
