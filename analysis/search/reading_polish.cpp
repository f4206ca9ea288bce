/*
 * Climbs search answers by the score of their final reading, plus a bonus for the known words the
 * read text holds. ClimbEachByReading sets one deadline and hands each start to PolishByReading,
 * which builds the score function that ClimbByReading climbs by. The climbs share the caller's
 * state and run one after another, so time spent on an early start is lost to the later ones.
 */
#include "analysis/search/reading_polish.h"

#include <algorithm>
#include <string>

#include "analysis/reading/readings_under.h"

namespace zilmarin::analysis {

namespace {
// What a known word the text holds is worth: more than any reading of the
// letters around it could gain by breaking it.
constexpr std::int64_t kHeldCribUnits = 50 * LanguageModel::kUnitsPerNat;
// The least time the reading climb has, when the search used all of its limit.
constexpr auto kLeastReadingClimb = std::chrono::milliseconds(300);

std::int64_t HeldCribUnits(std::u16string_view text, const Cribs& cribs) {
    // Any text starts with an empty prefix, so without the emptiness test a solve with no known
    // start would get the bonus on every reading.
    std::int64_t units = text.starts_with(cribs.start) && !cribs.start.empty() ? kHeldCribUnits : 0;
    for (const std::u16string& word : cribs.words) {
        units += text.find(word) != std::u16string_view::npos ? kHeldCribUnits : 0;
    }
    return units;
}
}  // namespace

ClimbedReading PolishByReading(const ReadingPolish& polish, StencilSearchState& state,
                               std::span<const std::uint8_t> turns, std::stop_token stop,
                               std::chrono::steady_clock::time_point deadline) {
    ReadingClimb climb;
    climb.deadline = deadline;
    climb.score = [&](std::span<const std::uint8_t> candidate) {
        const OrderChoice choice = ChooseOrderUnder(
            polish.model, polish.convention, candidate, polish.searched,
            polish.padding ? &*polish.padding : nullptr, polish.options.allowed_turns);
        // The text is cut at message_start so that a known start is matched against the message,
        // not against what precedes it.
        return choice.score +
               HeldCribUnits(std::u16string_view(choice.text).substr(choice.message_start),
                             polish.options.cribs);
    };
    return ClimbByReading(climb, state, turns, stop);
}

BestReading ClimbEachByReading(const ReadingPolish& polish, StencilSearchState& state,
                               const std::vector<std::vector<std::uint8_t>>& starts,
                               std::stop_token stop,
                               std::chrono::steady_clock::time_point solve_start) {
    using Clock = std::chrono::steady_clock;
    // With a limit of 10 s and a search that ended at 9.9 s the deadline is 10.2 s; a limit of
    // zero or less sets none.
    const Clock::time_point deadline =
        polish.options.seconds > 0
            ? std::max(solve_start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(polish.options.seconds)),
                       Clock::now() + kLeastReadingClimb)
            : Clock::time_point::max();
    BestReading best;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ClimbedReading climbed = PolishByReading(polish, state, starts[i], stop, deadline);
        // The first start is taken whatever its score; on a tie the earlier start stays.
        if (i == 0 || climbed.score > best.climbed.score) {
            best = {std::move(climbed), i};
        }
    }
    return best;
}

}  // namespace zilmarin::analysis
