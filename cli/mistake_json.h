#pragma once

#include "analysis/solve.h"
#include "cli/json_text.h"

namespace zilmarin::cli {

// A mistake the text was read around, for scripts: its kind, the block and
// place it concerns (from 0, in the cryptogram as given) and what else it names.
JsonObject MistakeJson(const analysis::WritingMistake& mistake);

}  // namespace zilmarin::cli
