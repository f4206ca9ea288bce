#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/letter_case.h"
#include "analysis/language/padding_kind.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

struct PaddingModel {
    PaddingKind kind = PaddingKind::kOwnLetters;
    char16_t null_letter = 0;                             // for kNullLetter
    std::u16string_view fill_alphabet = kFillerAlphabet;  // for kProgramFill
    std::vector<std::int16_t> units;  // log-probability of each symbol class, in model units

    std::int16_t UnitsOf(SymbolClass symbol) const { return units[symbol]; }
};

// What the fill's draw of one character costs, in model units. This program's
// fill is known by class and case: the Cyrillic one never draws a capital but
// "А", nor "а", "й", "х", "ъ", "ы" or "ь", which its class alone would allow;
// the Latin one no capital at all. Other padding is known by class.
std::int16_t DrawUnits(const PaddingModel& padding, Language language, char16_t unit);

// The padding the cryptogram's last block shows signs of: one character far
// more frequent than the language has it is a null letter; digits in the share
// this program's fill has them are its fill; letters drawn from the language's
// own when word spaces are rarer than the language has them, or the text has
// none at all (a prose model given letters only). Under a letters-only model
// the missing spaces are no sign. Nothing when no sign shows: a full block of
// text is then read as message throughout, and no stretch of it can be passed
// off as fill.
std::optional<PaddingModel> ChoosePadding(const LanguageModel& model,
                                          std::u16string_view last_block);

PaddingModel ProgramFillPadding(const LanguageModel& model,
                                std::u16string_view alphabet = kFillerAlphabet);
PaddingModel OwnLettersPadding(const LanguageModel& model);
PaddingModel NullLetterPadding(const LanguageModel& model, char16_t letter);

// Where a text's message begins when its fill comes first (a backwards
// message, read back): the start that makes the fill's draws plus the
// message's windows of four (scored by the quadgram table, and its case when
// `letter_case` is given) score best; the message is the text's last
// message_length characters. A message of the whole text has no fill.
struct MessageBoundary {
    std::size_t message_length = 0;
    std::int64_t units = 0;
};
MessageBoundary BestStart(const LanguageModel& model, const PaddingModel& padding,
                          std::u16string_view text, const LetterCaseModel* letter_case = nullptr);

}  // namespace zilmarin::analysis
