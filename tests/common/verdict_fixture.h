#pragma once

// A result of the solver as the verdict's tests make it, and its lines joined.
#include <optional>
#include <string>

#include "common/solve_words.h"

namespace zilmarin::testing {

using analysis::PaddingKind;
using analysis::SolveResult;
using analysis::StopReason;

constexpr auto kRu = InterfaceLanguage::kRussian;
constexpr auto kEn = InterfaceLanguage::kEnglish;

// 60 letters and 4 of fill, as the window's N = 4 reads them.
inline SolveResult Result(double confidence, std::size_t message_length,
                          std::optional<PaddingKind> fill, StopReason stop) {
    SolveResult result;
    result.convention = {8, TurnDirection::kClockwise, false, CentreCell::kEmpty};
    result.size = 4;
    result.text = std::u16string(60, u'а') + u"ХХХХ";
    result.message_length = message_length;
    result.shortest_unique_message = 20;
    result.padding = fill;
    result.confidence = confidence;
    result.stop_reason = stop;
    result.seconds = 2.46;
    result.restarts = 7;
    result.agreeing_restarts = 2;
    return result;
}

inline std::string Joined(const SolveResult& result, InterfaceLanguage language) {
    std::string text;
    for (const std::string& line : Words(VerdictLines(result), language)) {
        text += line + "\n";
    }
    return text;
}

}  // namespace zilmarin::testing
