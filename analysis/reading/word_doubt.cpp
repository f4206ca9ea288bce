/*
 * Lowers the confidence of a short answer when a stencil one or two orbit turns away reads nearly
 * as well with fewer unknown words. DoubtBesideKnownWords first sorts out the answers that need no
 * check, then gets the orbits' turns back from the stencil. CloserToWords tries the neighbours,
 * each made into a full reading by MakeResult, and keeps the closest that qualifies. The answer's
 * own text and key stay as they were: only its confidence and its list of alternatives can change.
 */
#include "analysis/reading/word_doubt.h"

#include <algorithm>
#include <vector>

#include "analysis/language/word_filter.h"
#include "analysis/reading/alternatives.h"
#include "analysis/reading/partial_reading.h"
#include "analysis/reading/result_reading.h"
#include "grille/stencil.h"

namespace zilmarin::analysis::reading {

std::optional<std::size_t> UnknownWordsIn(const LanguageModel& model, std::u16string_view message) {
    return UnknownWordCount(model.words(), model.language(), ClassesOf(model.language(), message));
}

namespace {

// Holds the full set of turns, not just the changed orbit, so that a second step can start from
// it. `behind` is negative when the neighbour scores better than the answer.
struct Neighbour {
    std::vector<std::uint8_t> turns;
    SolveResult reading;
    double behind = 0;  // nats below the answer
};

// Every stencil one orbit's turn from `turns` that keeps the known turns, read.
std::vector<Neighbour> NeighboursOf(const SolveResult& answer, std::span<const std::uint8_t> turns,
                                    const LanguageModel& model, std::u16string_view cryptogram,
                                    const std::optional<PaddingModel>& padding,
                                    std::span<const std::uint8_t> allowed_turns) {
    // The length that whole_score_per_character was divided by, so the product below is a total in
    // nats: over 144 characters, -2.10 against -2.15 is 0.05 * 144 = 7.2 nats behind, just within
    // kWordDoubtMargin.
    const auto length = static_cast<double>(SearchedPart(cryptogram, answer.convention).size());
    std::vector<Neighbour> neighbours;
    std::vector<std::uint8_t> turned(turns.begin(), turns.end());
    for (std::size_t orbit = 0; orbit < turned.size(); ++orbit) {
        const std::uint8_t own = turned[orbit];
        for (std::uint8_t turn = 0; turn < 4; ++turn) {
            // Bit t of an orbit's mask permits turn t: 0b0101 permits 0 and 2. Orbits past the end
            // of the span are free, so an empty span permits everything.
            const bool allowed =
                orbit >= allowed_turns.size() || ((allowed_turns[orbit] >> turn) & 1) != 0;
            if (turn == own || !allowed) {
                continue;
            }
            turned[orbit] = turn;
            SolveResult reading =
                MakeResult(model, answer.convention, cryptogram, turned, padding, allowed_turns);
            const double behind =
                (answer.whole_score_per_character - reading.whole_score_per_character) * length;
            // `turned` is copied, because the loop goes on changing it.
            neighbours.push_back({turned, std::move(reading), behind});
        }
        // Put back before the next orbit, or the changes would add up and later neighbours would
        // lie more than one turn away.
        turned[orbit] = own;
    }
    // Closest first, because CloserToWords takes only the leading few further.
    std::sort(neighbours.begin(), neighbours.end(),
              [](const Neighbour& a, const Neighbour& b) { return a.behind < b.behind; });
    return neighbours;
}

// The closest reading one or two turns away whose message holds fewer words
// the dictionary does not know than `unknown`, within the margin.
std::optional<Neighbour> CloserToWords(const SolveResult& answer,
                                       std::span<const std::uint8_t> turns, std::size_t unknown,
                                       const LanguageModel& model, std::u16string_view cryptogram,
                                       std::span<const std::uint8_t> allowed_turns) {
    const std::optional<PaddingModel> padding = PaddingFor(model, answer.convention, cryptogram);
    std::optional<Neighbour> closest;
    const auto consider = [&](Neighbour& neighbour) {
        // The dictionary count comes last, after the cheaper tests. On equal distance the earlier
        // candidate stays, and a neighbour that yields the answer's own message is no rival to it.
        if (neighbour.behind > kWordDoubtMargin ||
            (closest && closest->behind <= neighbour.behind) ||
            MessageOf(neighbour.reading) == MessageOf(answer)) {
            return;
        }
        const std::optional<std::size_t> its = UnknownWordsIn(model, MessageOf(neighbour.reading));
        if (its && *its < unknown) {
            closest = std::move(neighbour);
        }
    };
    std::vector<Neighbour> first =
        NeighboursOf(answer, turns, model, cryptogram, padding, allowed_turns);
    // With 36 orbits the first round makes up to 108 readings and this one up to 8 * 108 = 864
    // more. `behind` is still measured from the answer, not from first[i].
    for (std::size_t i = 0; i < first.size() && i < kWordDoubtSecondTurns; ++i) {
        for (Neighbour& second :
             NeighboursOf(answer, first[i].turns, model, cryptogram, padding, allowed_turns)) {
            consider(second);
        }
    }
    // Considered only now because `consider` moves a chosen neighbour out, and the loop above
    // still needed the turns in `first`. A single turn thus replaces a double one only when it is
    // strictly closer.
    for (Neighbour& neighbour : first) {
        consider(neighbour);
    }
    return closest;
}

}  // namespace

SolveResult DoubtBesideKnownWords(SolveResult result, const LanguageModel& model,
                                  std::u16string_view cryptogram,
                                  std::span<const std::uint8_t> allowed_turns) {
    // Only an answer believed has a belief to lose; an odd side's stencil has no
    // turns of this kind.
    if (result.confidence <= kPartlyReadConfidence || result.size == 0 ||
        result.message_length > kWordDoubtLongestMessage) {
        return result;
    }
    const std::optional<std::size_t> unknown = UnknownWordsIn(model, MessageOf(result));
    const std::optional<std::vector<std::uint8_t>> turns =
        TurnsOf(result.stencil, result.convention.turn);
    // With no unknown word in the answer, no neighbour can have fewer.
    if (!unknown || *unknown == 0 || !turns) {
        return result;
    }
    std::optional<Neighbour> near =
        CloserToWords(result, *turns, *unknown, model, cryptogram, allowed_turns);
    if (!near) {
        return result;
    }
    // A cap, not a set value: the early return above means the confidence was higher until here.
    result.confidence = std::min(result.confidence, kPartlyReadConfidence);
    // The reading the doubt is about is shown beside the answer, however far
    // behind within the margin.
    SolveResult& other = near->reading;
    Alternative alternative{other.convention,     other.key,    std::move(other.text),
                            other.message_length, near->behind, other.message_start};
    // Compared by message, not by key, since different stencils can read the same message; one
    // already listed is not added again.
    const bool shown = std::any_of(
        result.alternatives.begin(), result.alternatives.end(),
        [&](const Alternative& kept) { return MessageOf(kept) == MessageOf(alternative); });
    if (!shown) {
        // Needs the alternatives sorted by `behind`, and keeps them so: a new 3.0 among 1.0, 3.0
        // and 9.0 goes after the old 3.0.
        const auto place = std::upper_bound(
            result.alternatives.begin(), result.alternatives.end(), alternative.behind,
            [](double behind, const Alternative& kept) { return behind < kept.behind; });
        result.alternatives.insert(place, std::move(alternative));
        // One was added, so dropping the last, which is the furthest behind, brings the list back
        // to its limit.
        if (result.alternatives.size() > kMaxAlternatives) {
            result.alternatives.pop_back();
        }
    }
    return result;
}

}  // namespace zilmarin::analysis::reading
