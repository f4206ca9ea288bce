// What solve tells of its result: the verdict's lines for standard error and
// the result as one JSON object.
#include "cli/solve_verdict.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "analysis/conventions.h"
#include "analysis/solve_policy.h"
#include "cli/json_text.h"
#include "cli/translation.h"
#include "common/utf8.h"
#include "grille/convention.h"

namespace zilmarin::cli {

namespace {

std::u16string Utf16(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A real minus sign reads better than a hyphen in Russian text.
    if (!text.empty() && text[0] == '-') {
        text.replace(0, 1, "\u2212");
    }
    return text;
}

namespace {

// The start of an alternative's message quoted in the verdict.
constexpr std::size_t kQuotedLength = 40;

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
    }
    return "cancelled";
}

// The fill after the message, in words; a null letter is the fill's first character.
std::string PaddingWords(const analysis::SolveResult& result) {
    switch (*result.padding) {
        case analysis::PaddingKind::kProgramFill:
            return Tr("случайные буквы и цифры, как дополняет эта программа");
        case analysis::PaddingKind::kOwnLetters:
            return Tr("буквы, взятые из самого текста");
        case analysis::PaddingKind::kNullLetter:
            return Format(
                Tr("одна и та же буква «%1»"),
                {EncodeUtf8(std::u16string_view(result.text).substr(result.message_length, 1))});
    }
    return {};
}

std::string ConventionWords(const GrilleConvention& convention) {
    std::string words =
        Format(Tr("решётка: сторона %1, %2"),
               {std::to_string(convention.side), convention.turn == TurnDirection::kClockwise
                                                     ? Tr("поворот по часовой стрелке")
                                                     : Tr("поворот против часовой стрелки")});
    if (convention.backwards) {
        words += Tr(", текст вписан задом наперёд");
    }
    if (convention.side % 2 == 1) {
        words += convention.centre == CentreCell::kEmpty ? Tr(", центр пуст")
                                                         : Tr(", в центре последний знак блока");
    }
    return words;
}

std::string MessageWords(const analysis::SolveResult& result) {
    const std::string whole = std::to_string(result.text.size());
    if (!result.padding) {
        // Nothing in the cryptogram showed fill (or its last block was not read).
        return Format(Tr("сообщение — весь текст (%1 из %1 знаков): признаков дополнения не "
                         "найдено"),
                      {whole});
    }
    if (result.message_length >= result.text.size()) {
        return Format(Tr("сообщение — весь текст (%1 из %1 знаков), дополнения нет"), {whole});
    }
    return Format(Tr("сообщение — первые %1 из %2 знаков текста, дальше дополнение: %3"),
                  {std::to_string(result.message_length), whole, PaddingWords(result)});
}

std::string StopWords(const analysis::SolveResult& result) {
    const std::string seconds = Fixed(result.seconds, 1);
    switch (result.stop_reason) {
        case analysis::StopReason::kExhausted:
            return Format(Tr("поиск окончен за %1 с: перебраны все трафареты"), {seconds});
        case analysis::StopReason::kConfirmed:
            return Format(Tr("поиск окончен за %1 с: перезапуски сошлись на одном трафарете "
                             "(%2 из %3)"),
                          {seconds, std::to_string(result.agreeing_restarts),
                           std::to_string(result.restarts)});
        case analysis::StopReason::kHeld:
            return Format(Tr("поиск окончен за %1 с: лучший трафарет больше не улучшался "
                             "(перезапусков: %2)"),
                          {seconds, std::to_string(result.restarts)});
        case analysis::StopReason::kRestartLimit:
            return Format(Tr("поиск окончен за %1 с: исчерпан предел перезапусков (%2)"),
                          {seconds, std::to_string(result.restarts)});
        case analysis::StopReason::kTimeLimit:
            return Format(Tr("поиск остановлен по времени (%1 с): ключ — лучший из найденных и "
                             "может быть неверным"),
                          {seconds});
        case analysis::StopReason::kCancelled:
            return Format(Tr("поиск прерван через %1 с"), {seconds});
    }
    return {};
}

// How many other stencils read about as well, and the start of the closest one's message.
std::string AlternativesWords(const analysis::SolveResult& result) {
    const analysis::Alternative& closest = result.alternatives.front();
    std::u16string start = closest.text.substr(0, std::min(closest.message_length, kQuotedLength));
    if (!start.empty() && start.back() >= 0xD800 && start.back() <= 0xDBFF) {
        start.pop_back();
    }
    return Format(Tr("ответ не единственный: другие трафареты (%1) читаются почти так же; "
                     "ближайший отстаёт на %2 нат: «%3%4»"),
                  {std::to_string(result.alternatives.size()), Fixed(closest.behind, 1),
                   EncodeUtf8(start), start.size() < closest.message_length ? "…" : ""});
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
            .Number("message_length", static_cast<long long>(alternative.message_length))
            .Decimal("behind", alternative.behind)
            .Number("side", alternative.convention.side)
            .Text("turn", TurnName(alternative.convention.turn))
            .Boolean("backwards", alternative.convention.backwards);
        objects.push_back(std::move(json));
    }
    return objects;
}

}  // namespace

std::string ShortMessageWords(const analysis::ShortMessageWarning& warning) {
    return Format(Tr("предупреждение: около %1 знаков блока похожи на дополнение, и на сообщение "
                     "остаётся около %2 — меньше %3, при которых трафарет N = %4 можно узнать "
                     "единственным образом: так же могут читаться и другие трафареты"),
                  {std::to_string(warning.fill_estimate), std::to_string(warning.message_estimate),
                   std::to_string(warning.shortest_unique), std::to_string(warning.size)});
}

// The verdict for standard error: where the message ends, how sure the solver
// is, why it stopped, and whether the chunks' order was a close call.
std::vector<std::string> SolveVerdictLines(const analysis::SolveResult& result) {
    std::vector<std::string> lines;
    if (!analysis::IsDefaultConvention(result.convention)) {
        lines.push_back(ConventionWords(result.convention));
    }
    lines.push_back(MessageWords(result));
    const std::string confidence = Fixed(result.confidence, 2);
    lines.push_back(
        result.confidence < analysis::kConvincingConfidence
            ? Format(Tr("уверенность низкая (%1): текст, возможно, прочитан неверно"), {confidence})
            : Format(Tr("уверенность %1: текст, вероятно, прочитан верно"), {confidence}));
    if (!result.missing_cribs.empty()) {
        lines.push_back(Format(Tr("в тексте нет того, что известно о сообщении: «%1»"),
                               {EncodeUtf8(result.missing_cribs.front())}));
    }
    if (result.message_length < result.shortest_unique_message) {
        lines.push_back(Format(Tr("сообщение слишком короткое, чтобы ответ был единственным "
                                  "(нужно знаков: %1): так же могут читаться и другие трафареты"),
                               {std::to_string(result.shortest_unique_message)}));
    }
    if (!result.alternatives.empty()) {
        lines.push_back(AlternativesWords(result));
    }
    lines.push_back(StopWords(result));
    if (result.order_close) {
        lines.push_back(
            Format(Tr("порядок четырёх частей текста выбран с малым перевесом (%1 нат): "
                      "проверьте, не читается ли текст лучше при другом повороте трафарета"),
                   {Fixed(result.order_margin, 1)}));
    }
    return lines;
}

// Every field of the result that scripts may read; what the solver does not
// know is null.
std::string SolveResultJson(const analysis::SolveResult& result) {
    JsonObject json;
    json.Number("size", result.size)
        .Number("blocks", result.blocks)
        .Text("language", Utf16(analysis::LanguageCode(result.language)))
        .Text("key", result.key)
        .Text("text", result.text)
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
        .Decimal("seconds", result.seconds)
        .Finish();
}

}  // namespace zilmarin::cli
