// The result of solve as one JSON object, for scripts.
#include "cli/solve_json.h"

#include <limits>

#include "cli/json_text.h"
#include "cli/mistake_json.h"

namespace zilmarin::cli {

namespace {

std::u16string Utf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

namespace {

std::string StopReasonName(analysis::StopReason reason) {
    switch (reason) {
        case analysis::StopReason::kExhausted:
            return "exhausted";
        case analysis::StopReason::kConfirmed:
            return "confirmed";
        case analysis::StopReason::kHeld:
            return "held";
        case analysis::StopReason::kRestartLimit:
            return "restart-limit";
        case analysis::StopReason::kTimeLimit:
            return "time-limit";
        case analysis::StopReason::kCancelled:
            return "cancelled";
        case analysis::StopReason::kUnreadable:
            return "unreadable";
    }
    return "cancelled";
}

std::u16string TurnName(TurnDirection turn) {
    return turn == TurnDirection::kClockwise ? u"cw" : u"ccw";
}

std::vector<JsonObject> AlternativesJson(const analysis::SolveResult& result) {
    std::vector<JsonObject> objects;
    for (const analysis::Alternative& alternative : result.alternatives) {
        JsonObject json;
        json.Text("key", alternative.key)
            .Text("text", alternative.text)
            .Number("message_start", static_cast<long long>(alternative.message_start))
            .Number("message_length", static_cast<long long>(alternative.message_length))
            .Decimal("behind", alternative.behind)
            .Number("side", alternative.convention.side)
            .Text("turn", TurnName(alternative.convention.turn))
            .Boolean("backwards", alternative.convention.backwards);
        objects.push_back(std::move(json));
    }
    return objects;
}

// The positions (from 1) whose text reads, when only some do; empty otherwise.
std::vector<long long> PositionsReadingJson(const analysis::SolveResult& result) {
    std::vector<long long> positions;
    for (std::size_t i = 0; result.positions_reading && i < 4; ++i) {
        if ((*result.positions_reading)[i]) {
            positions.push_back(static_cast<long long>(i) + 1);
        }
    }
    return positions;
}

}  // namespace

// Every field of the result that scripts may read; what the solver does not
// know is null.
std::string SolveResultJson(const analysis::SolveResult& result) {
    JsonObject json;
    json.Number("size", result.size)
        .Number("blocks", result.blocks)
        .Text("language", Utf16(analysis::LanguageCode(result.language)))
        .Text("key", result.key)
        .Text("text", result.text)
        .Number("message_start", static_cast<long long>(result.message_start))
        .Number("message_length", static_cast<long long>(result.message_length))
        .Number("shortest_unique_message", static_cast<long long>(result.shortest_unique_message));
    if (result.padding) {
        const std::string_view name = analysis::PaddingName(*result.padding);
        json.Text("padding", std::u16string(name.begin(), name.end()));
    } else {
        // Decimal writes what is no number as null.
        json.Decimal("padding", std::numeric_limits<double>::quiet_NaN());
    }
    const std::string stop = StopReasonName(result.stop_reason);
    json.Number("side", result.convention.side)
        .Text("turn", TurnName(result.convention.turn))
        .Boolean("backwards", result.convention.backwards);
    if (result.convention.side % 2 == 1) {
        json.Text("centre", result.convention.centre == CentreCell::kEmpty ? u"empty" : u"letter");
    }
    return json.Decimal("score", result.score_per_character)
        .Decimal("confidence", result.confidence)
        .Texts("missing_cribs", result.missing_cribs)
        .Boolean("order_close", result.order_close)
        .Text("stop_reason", std::u16string(stop.begin(), stop.end()))
        .Number("restarts", result.restarts)
        .Number("agreeing_restarts", result.agreeing_restarts)
        .Objects("alternatives", AlternativesJson(result))
        .Object("mistake", MistakeJson(result.mistake))
        .Numbers("positions_reading", PositionsReadingJson(result))
        .Decimal("seconds", result.seconds)
        .Finish();
}

}  // namespace zilmarin::cli
