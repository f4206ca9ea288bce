#pragma once

#include <QString>

#include "grille/convention.h"
#include "grille/input_checks.h"

namespace zilmarin {

// The rule in the window's words: "" for the window's own, else the grille it
// makes at N = `size` (common/rule_words.h).
QString RuleSummary(const GrilleRule& rule, int size);
// Why a run under the rule refuses its input, for a warning (RuleRefusalLine).
QString RuleRefusalWords(InputRefusal refusal, qsizetype key_length, qsizetype cryptogram_length,
                         const GrilleRule& rule, int size);

}  // namespace zilmarin
