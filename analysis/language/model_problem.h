#pragma once

#include <cstddef>
#include <string>

namespace zilmarin::analysis {

// The largest model file read: the largest model built is 14 MB, and a file of
// many times that is no model of this program's.
inline constexpr std::size_t kLargestModelMegabytes = 64;

// Why a language model could not be used. The front ends word it in the user's
// language; Text() is the program's own English, for its tools and tests.
enum class ModelProblem {
    kNotFound,       // in none of the folders searched
    kNotInFolder,    // not in the folder ZILMARIN_MODEL_DIR names, the one searched
    kFolderMissing,  // the folder ZILMARIN_MODEL_DIR names is not there
    kCannotOpen,     // found, but it cannot be read
    kDanglingLink,   // a symbolic link to nothing
    kLinkLoop,       // a loop of symbolic links, or a chain too long to follow
    kNotAFile,       // a folder, a pipe, a device: not a regular file
    kTooLarge,       // larger than kLargestModelMegabytes
    kNotAModel,      // no model file at all
    kOtherVersion,   // a model of another format or alphabet than this program's
    kDamaged,        // its numbers or tables are broken
    kChecksum,       // its bytes do not match the checksum they were written with
    kNotALanguage,   // its tables are no probabilities: they describe no language
    kOtherLanguage,  // a sound model, of another language or writing than its name says
};

struct ModelError {
    ModelProblem problem = ModelProblem::kNotFound;
    // The file read; the model's file name where none was found, or its path in
    // the folder searched (kNotInFolder, kFolderMissing).
    std::string file;
    std::string detail;  // which check failed, for the tools' English only

    std::string Text() const;
};

}  // namespace zilmarin::analysis
