#include "analysis/reading/writing_mistakes.h"

#include <algorithm>
#include <limits>

#include "analysis/reading/mistake_candidates.h"
#include "analysis/reading/result_reading.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/solve_result.h"

namespace zilmarin::analysis::reading {

namespace {

using Kind = WritingMistake::Kind;

// What a mistake's reading must gain over the faultless one, in nats, before
// it is believed: the more readings a kind offers, the more one of them may
// gain by chance. Faultless held-out blocks gained up to 12 nats by a swap
// that turned a name into a commoner word ("Orpah", "Oprah") and 3 by an order
// of the passes that read a join otherwise.
double NatsToBelieve(Kind kind) {
    switch (kind) {
        case Kind::kNeighboursSwapped:
            return 16.0;
        case Kind::kPassesOutOfOrder:
        case Kind::kPassInPreviousOrder:
            return 4.0;
        default:
            return 0.0;
    }
}

// Faultless readings within this many nats of the best are read around mistakes.
constexpr double kNearFaultless = 15.0;

// A faultless reading that some other order of its passes reads better than,
// if by too little to call it a mistake, may have its chunks in the wrong order.
// Of held-out blocks written with the stencil turned the wrong way, the right
// order read up to a nat worse than the faultless one at N = 6 and 8 (a join
// that reads either way, a text cut mid-word at its end).
constexpr double kDoubtfulOrderConfidence = 0.45;
constexpr double kDoubtfulOrderNats = 2.5;

// The longest cryptogram whose neighbours are each tried swapped (2.5 blocks
// of N = 10, one of N = 15).
constexpr std::size_t kLongestSwapped = 1000;

// The fewest holes of a stencil whose passes are read around mistakes.
constexpr std::size_t kFewestHoles = 16;

// A text with characters the mistake lost is never called probably right:
// part of the message is not there.
constexpr double kLostCharactersConfidence = 0.45;

struct Rated {
    OrderChoice choice;
    std::size_t candidate = 0;
};

Stencil StencilOfKey(const SolveResult& result) {
    Stencil stencil{result.convention.side, {}};
    for (const char16_t digit : result.key) {
        stencil.holes.push_back(digit == u'1' ? 1 : 0);
    }
    return stencil;
}

struct Reader {
    const LanguageModel& model;
    std::u16string_view cryptogram;
    const std::optional<PaddingModel>& padding;
    std::size_t block_length;

    OrderChoice Read(const BlockOrders& orders) const {
        return ReadAsItStands(model, cryptogram, padding, block_length,
                              ReadInOrder(cryptogram, orders, block_length));
    }
};

SolveResult WithMistake(SolveResult result, const MistakeCandidate& candidate, OrderChoice choice,
                        const StencilPlaces& places, const Stencil& found,
                        const LanguageModel& model, double margin) {
    result.convention = places.convention;
    const Stencil key = TurnedStencil(found, places.convention.turn, candidate.key_rotation);
    result.stencil = EvenStencilOf(key).value_or(Stencil{});
    result.key = SquareKeyText(key);
    result.text = std::move(choice.text);
    for (const std::size_t lost : candidate.lost) {
        result.text[lost] = u'?';
    }
    if (result.padding) {
        result.message_start = choice.message_start;
        result.message_length = choice.message_length;
    } else {
        result.message_length = result.text.size();
    }
    const std::u16string_view rated =
        result.message_length >= 16 ? MessageOf(result) : std::u16string_view(result.text);
    result.score_per_character = model.ScorePerCharacter(rated);
    result.whole_score_per_character =
        static_cast<double>(choice.score) / LanguageModel::kUnitsPerNat /
        static_cast<double>(std::max<std::size_t>(1, result.text.size()));
    result.order_margin = margin;
    result.order_close = IsCloseOrder(margin, model.writing());
    for (Alternative& alternative : result.alternatives) {
        alternative.behind += margin;
    }
    result.mistake = candidate.mistake;
    result.confidence = ResultConfidence(model, result, result.agreeing_restarts,
                                         result.stop_reason == StopReason::kExhausted);
    if (!candidate.lost.empty()) {
        result.confidence = std::min(result.confidence, kLostCharactersConfidence);
    }
    // Another mistake's reading nearly as good may be the right one: two
    // orders of the passes can differ by a nat where a join reads either way.
    if (result.order_close) {
        result.confidence = std::min(result.confidence, kDoubtfulOrderConfidence);
    }
    return result;
}

// A faultless reading: the stencil in one turn, either way round.
struct Faultless {
    std::int64_t score = 0;
    int rotation = 0;
    bool other_turn = false;
};

// The faultless readings, the best first.
std::vector<Faultless> FaultlessBestFirst(const Reader& reader, const StencilPlaces& places,
                                          const MistakeFrame& frame) {
    std::vector<Faultless> faultless_readings;
    const std::vector<BlockOrders> readings = FaultlessReadings(places, frame.other_turn_allowed);
    const std::size_t each = frame.other_turn_allowed ? 2 : 1;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        faultless_readings.push_back(
            {reader.Read(readings[i]).score, static_cast<int>(i / each), i % each == 1});
    }
    std::sort(faultless_readings.begin(), faultless_readings.end(),
              [](const Faultless& a, const Faultless& b) { return a.score > b.score; });
    return faultless_readings;
}

// A mistake to read, and the places of the turn it is read in (past the end:
// the stencil's own).
struct Framed {
    MistakeCandidate candidate;
    std::size_t places;
};

// The mistakes to read around: a mistake within a pass can spoil a join, and
// the order of the passes with it, so each reading near the best is read
// around them. Two rows alike are the mistake whatever the text reads: then
// that one alone.
struct Candidates {
    std::vector<StencilPlaces> turned_places;
    std::vector<Framed> framed;
    std::optional<Framed> row_twice;
};

Candidates CandidatesNear(const std::vector<Faultless>& faultless_readings, const Stencil& found,
                          const StencilPlaces& places, std::u16string_view cryptogram,
                          const MistakeFrame& frame) {
    const GrilleConvention& convention = places.convention;
    Candidates candidates;
    std::vector<StencilPlaces>& turned_places = candidates.turned_places;
    turned_places.reserve(faultless_readings.size());
    const std::int64_t faultless = faultless_readings.front().score;
    for (const Faultless& reading : faultless_readings) {
        if (reading.score < faultless - kNearFaultless * LanguageModel::kUnitsPerNat) {
            break;
        }
        // The other way round, position j is the frame's position -j.
        GrilleConvention read_turn = convention;
        if (reading.other_turn) {
            read_turn.turn = convention.turn == TurnDirection::kClockwise
                                 ? TurnDirection::kCounterClockwise
                                 : TurnDirection::kClockwise;
        }
        const int rotation = reading.other_turn ? (-reading.rotation) & 3 : reading.rotation;
        turned_places.push_back(PlacesOf(found, read_turn, cryptogram.size()));
        const StencilPlaces& turned = turned_places.back();
        const std::size_t index = turned_places.size() - 1;
        if (std::optional<MistakeCandidate> row = RowTwice(turned, rotation, cryptogram)) {
            candidates.row_twice = Framed{std::move(*row), index};
            return candidates;
        }
        if (index == 0 && (!reading.other_turn || places.blocks == 1)) {
            for (MistakeCandidate& c :
                 PassesOutOfOrder(places, reading.rotation, frame.other_turn_allowed)) {
                candidates.framed.push_back(
                    {std::move(c), std::numeric_limits<std::size_t>::max()});
            }
        }
        for (MistakeCandidate& c : PassesInPreviousOrder(turned, rotation)) {
            candidates.framed.push_back({std::move(c), index});
        }
        // Every swap is a reading of the whole text: only in the best two turns,
        // and of a text short enough to read that many times.
        if (index < 2 && cryptogram.size() <= kLongestSwapped) {
            for (MistakeCandidate& c : NeighboursSwapped(turned, rotation, cryptogram)) {
                candidates.framed.push_back({std::move(c), index});
            }
        }
    }
    return candidates;
}

// The candidate whose reading beats the faultless one by most more than its
// kind could gain by chance, the best score of the others, and whether an
// order of the passes reads about as well as the faultless one.
struct BestMistake {
    std::optional<std::size_t> best;
    std::optional<OrderChoice> choice;
    std::int64_t runner_up = 0;
    bool doubtful_order = false;
};

BestMistake BestOf(const std::vector<Framed>& candidates, const Reader& reader,
                   std::int64_t faultless) {
    BestMistake found;
    found.runner_up = faultless;
    double best_excess = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        OrderChoice choice = reader.Read(candidates[i].candidate.orders);
        const double gain =
            static_cast<double>(choice.score - faultless) / LanguageModel::kUnitsPerNat;
        const Kind kind = candidates[i].candidate.mistake.kind;
        const double excess = gain - NatsToBelieve(kind);
        found.doubtful_order =
            found.doubtful_order || (kind == Kind::kPassesOutOfOrder && gain > -kDoubtfulOrderNats);
        if (excess > best_excess) {
            if (found.choice) {
                found.runner_up = std::max(found.runner_up, found.choice->score);
            }
            best_excess = excess;
            found.best = i;
            found.choice = std::move(choice);
        } else {
            found.runner_up = std::max(found.runner_up, choice.score);
        }
    }
    return found;
}

}  // namespace

SolveResult ReadAroundWritingMistakes(SolveResult result, std::u16string_view cryptogram,
                                      const LanguageModel& model, const MistakeFrame& frame) {
    GrilleConvention convention = result.convention;
    convention.turn = frame.turn;
    if (convention.backwards || result.key.empty() ||
        result.stop_reason == StopReason::kUnreadable ||
        SearchedPart(cryptogram, convention).size() != cryptogram.size() ||
        cryptogram.size() % BlockLength(convention) != 0) {
        return result;
    }
    // A pass of a few characters can be put in order many ways, and a short
    // message amid its fill leaves the passes' order to the fill: mistakes are
    // looked for only where three passes or more are message.
    const auto holes = static_cast<std::size_t>(HoleCount(convention.side));
    if (holes < kFewestHoles || result.message_length < 3 * holes) {
        return result;
    }
    const Stencil found = StencilOfKey(result);
    if (!TurnsOf(found, convention.turn)) {
        return result;
    }
    const StencilPlaces places = PlacesOf(found, convention, cryptogram.size());
    const std::optional<PaddingModel> padding = PaddingFor(model, convention, cryptogram);
    const Reader reader{model, cryptogram, padding, places.block_length};
    const std::vector<Faultless> faultless_readings = FaultlessBestFirst(reader, places, frame);
    const std::int64_t faultless = faultless_readings.front().score;
    Candidates candidates = CandidatesNear(faultless_readings, found, places, cryptogram, frame);
    const auto places_of = [&](const Framed& framed) -> const StencilPlaces& {
        return framed.places < candidates.turned_places.size()
                   ? candidates.turned_places[framed.places]
                   : places;
    };
    if (candidates.row_twice) {
        OrderChoice choice = reader.Read(candidates.row_twice->candidate.orders);
        return WithMistake(std::move(result), candidates.row_twice->candidate, std::move(choice),
                           places_of(*candidates.row_twice), found, model, 0);
    }
    BestMistake best = BestOf(candidates.framed, reader, faultless);
    if (!best.best) {
        if (best.doubtful_order) {
            result.confidence = std::min(result.confidence, kDoubtfulOrderConfidence);
            result.order_close = true;
        }
        return result;
    }
    const Framed& taken = candidates.framed[*best.best];
    const double margin =
        static_cast<double>(best.choice->score - best.runner_up) / LanguageModel::kUnitsPerNat;
    SolveResult undone = WithMistake(result, taken.candidate, std::move(*best.choice),
                                     places_of(taken), found, model, margin);
    // A mistake is only named in a text that reads once it is undone: any
    // nonsense reads a little better with some swap or order.
    const double reads = ResultConfidence(model, undone, undone.agreeing_restarts,
                                          undone.stop_reason == StopReason::kExhausted);
    return reads >= kConvincing ? undone : result;
}

}  // namespace zilmarin::analysis::reading
