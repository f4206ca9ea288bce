#pragma once

// What every front end says of a solve, worded once in both languages: the
// verdict's lines, the warning before a search, its progress and its refusals.
// The command line prints these lines, the window and the page show them; none
// of them words a solve on its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/solve.h"
#include "common/interface_language.h"

namespace zilmarin {

// Every sentence and part of one, in the catalogue's order.
enum class Phrase {
    kNothing,
    kConfident,
    kNotConfident,
    kUnreadable,
    kMissingKnown,
    kConvention,
    kTurnClockwise,
    kTurnCounterClockwise,
    kWrittenBackwards,
    kCentreEmpty,
    kCentreLetter,
    kMessageWithoutSigns,
    kMessageWhole,
    kMessageThenFill,
    kMessageThenNullLetter,
    kFillProgram,
    kFillOwnLetters,
    kTooShort,
    kWarningLifted,
    kAlternatives,
    kStopExhausted,
    kStopConfirmed,
    kStopHeld,
    kStopRestartLimit,
    kStopTimeLimit,
    kStopCancelled,
    kOrderClose,
    kShortMessage,
    kElapsed,
    kElapsedAndLeft,
    kRefuseEmpty,
    kRefuseLength,
    kRefuseLengthWindow,
    kRefuseModelNotFound,
    kRefuseModelCannotOpen,
    kRefuseModelNotAModel,
    kRefuseModelOtherVersion,
    kRefuseModelDamaged,
    kRefuseModelOtherLanguage,
    kRefuseWord,
    kCount
};

struct Decimal {
    double value = 0;
    int places = 1;
};

// A piece of a text the user gave or the solver read, quoted: control and
// direction-changing characters are shown by their codes, so a cryptogram can
// neither rewrite a terminal nor turn the line around it.
struct Quote {
    std::u16string text;
};

using PhraseValue = std::variant<long long, Decimal, Quote, Phrase>;

// One sentence: its phrase and the values of its %1, %2, ….
struct SolveLine {
    Phrase phrase = Phrase::kNothing;
    std::vector<PhraseValue> values;
    friend bool operator==(const SolveLine&, const SolveLine&) = default;
};

// The verdict on a result: how sure the solver is, what it lacks of the known
// text, the grille when it is not the window's, where the message ends, whether
// the answer is unique, why the search stopped, and whether the chunks' order
// was a close call, in this order; or, when nothing read as any language, that
// alone. `warned_before`: the short-message warning given before the search,
// taken back here when a convincing message long enough for one answer was found.
std::vector<SolveLine> VerdictLines(
    const analysis::SolveResult& result,
    const std::optional<analysis::ShortMessageWarning>& warned_before = std::nullopt);

SolveLine ShortMessageLine(const analysis::ShortMessageWarning& warning);
// How long the search has run, and at most how long it has left (a limit of 0:
// no limit).
SolveLine ProgressLine(double seconds, double limit);
// Why a request was not searched; nothing for what only the command line's
// options can get wrong (the known cells).
std::optional<SolveLine> RefusalLine(const analysis::SolveRefusal& refusal);

// A line in words. A refusal's two parts are separated by "\r", as in the
// window's warnings.
std::string Words(const SolveLine& line, InterfaceLanguage language);
std::vector<std::string> Words(const std::vector<SolveLine>& lines, InterfaceLanguage language);

// A text as a line quotes it (Quote).
std::string ShownText(std::u16string_view text);

// A number in the language's way: its decimal sign, and a real minus sign.
std::string DecimalWords(double value, int places, InterfaceLanguage language);

// The pattern of a phrase: for tests that hold the two languages to the same
// placeholders.
std::string_view PhrasePattern(Phrase phrase, InterfaceLanguage language);

}  // namespace zilmarin
