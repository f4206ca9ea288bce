#pragma once

#include <optional>

#include "analysis/solve.h"
#include "cli/json_text.h"

namespace zilmarin::cli {

// A mistake the text was read around, for scripts: its kind, and the block,
// place, pass, row, positions and cells it concerns, each counted from 1 as
// the verdict counts them (a place in the cryptogram as given; for a letter
// left out, the character it stood before), null where the kind names none;
// the extra letter of a letter too many. Nothing without a mistake.
std::optional<JsonObject> MistakeJson(const std::optional<analysis::WritingMistake>& mistake);

}  // namespace zilmarin::cli
