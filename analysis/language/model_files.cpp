#include "analysis/language/model_files.h"

#include <cstdlib>
#include <system_error>

#include "analysis/language/model_paths.h"

namespace zilmarin::analysis {

std::string ModelFileName(Language language, Writing writing) {
    return std::string(LanguageCode(language)) +
           (writing == Writing::kLettersOnly ? "-letters" : "") + ".ngrams";
}

std::vector<std::filesystem::path> ModelSearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* folder = std::getenv("ZILMARIN_MODEL_DIR"); folder != nullptr && *folder) {
        folders.emplace_back(folder);
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        folders.push_back(program.parent_path().parent_path() / kRelativeModelFolder);
    }
    if (*kBuildModelFolder != '\0') {
        folders.emplace_back(kBuildModelFolder);
    }
    folders.emplace_back(kInstalledModelFolder);
    return folders;
}

std::optional<LanguageModel> LoadModel(Language language, ModelError* error) {
    return LoadModel(language, Writing::kProse, error);
}

std::optional<LanguageModel> LoadModel(Language language, Writing writing, ModelError* error) {
    const std::string name = ModelFileName(language, writing);
    for (const std::filesystem::path& folder : ModelSearchFolders()) {
        const std::filesystem::path path = folder / name;
        std::error_code exists_error;
        if (!std::filesystem::exists(path, exists_error)) {
            continue;
        }
        LanguageModel model;
        if (!LanguageModel::Read(path, &model, error)) {
            return std::nullopt;
        }
        if (model.language() != language || model.writing() != writing) {
            *error = {ModelProblem::kOtherLanguage, path.string(),
                      "a model of another language or writing"};
            return std::nullopt;
        }
        return model;
    }
    *error = {ModelProblem::kNotFound, name, "not found"};
    return std::nullopt;
}

}  // namespace zilmarin::analysis
