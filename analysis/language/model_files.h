#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/model_problem.h"

namespace zilmarin::analysis {

// The model file of a language, e.g. "ru.ngrams", or "de-letters.ngrams" for
// its letters-only texts.
std::string ModelFileName(Language language, Writing writing = Writing::kProse);

// Where the models are looked for: the folder named by the environment
// variable ZILMARIN_MODEL_DIR alone, where it is set; else, in this order,
// share/zilmarin/models beside the program's own folder (an installed program,
// wherever it was installed), the build tree that built this program, the
// installation prefix it was built for.
std::vector<std::filesystem::path> ModelSearchFolders();

// Reads the first model file of the language found in the search folders; a
// name there that cannot be read (a link to nothing, a damaged model) is
// refused, not passed over for the next folder's.
std::optional<LanguageModel> LoadModel(Language language, ModelError* error);
std::optional<LanguageModel> LoadModel(Language language, Writing writing, ModelError* error);

}  // namespace zilmarin::analysis
