#include "analysis/language/model_files.h"

#include <cstdlib>
#include <system_error>

#include "analysis/language/model_paths.h"

namespace zilmarin::analysis {

namespace {

// The folder the user named for the models, if any.
std::optional<std::filesystem::path> ChosenModelFolder() {
    const char* folder = std::getenv("ZILMARIN_MODEL_DIR");
    if (folder == nullptr || *folder == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(folder);
}

// Whether anything, a link to nothing included, has the name.
bool NameTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<LanguageModel> ReadAs(const std::filesystem::path& path, Language language,
                                    Writing writing, ModelError* error) {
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

}  // namespace

std::string ModelFileName(Language language, Writing writing) {
    return std::string(LanguageCode(language)) +
           (writing == Writing::kLettersOnly ? "-letters" : "") + ".ngrams";
}

std::vector<std::filesystem::path> ModelSearchFolders() {
    if (std::optional<std::filesystem::path> chosen = ChosenModelFolder()) {
        return {std::move(*chosen)};
    }
    std::vector<std::filesystem::path> folders;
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
    // A folder the user named is the only one: a model missing there is
    // refused rather than taken from another folder unsaid, which would read
    // the text by a model the user did not choose.
    if (const std::optional<std::filesystem::path> chosen = ChosenModelFolder()) {
        const std::filesystem::path path = *chosen / name;
        std::error_code folder_error;
        if (!std::filesystem::is_directory(*chosen, folder_error)) {
            *error = {ModelProblem::kFolderMissing, path.string(), "no such models folder"};
            return std::nullopt;
        }
        if (!NameTaken(path)) {
            *error = {ModelProblem::kNotInFolder, path.string(), "not in the models folder"};
            return std::nullopt;
        }
        return ReadAs(path, language, writing, error);
    }
    for (const std::filesystem::path& folder : ModelSearchFolders()) {
        const std::filesystem::path path = folder / name;
        if (NameTaken(path)) {
            return ReadAs(path, language, writing, error);
        }
    }
    *error = {ModelProblem::kNotFound, name, "not found"};
    return std::nullopt;
}

}  // namespace zilmarin::analysis
