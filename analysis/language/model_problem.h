#pragma once

#include <string>

namespace zilmarin::analysis {

// Why a language model could not be used. The front ends word it in the user's
// language; Text() is the program's own English, for its tools and tests.
enum class ModelProblem {
    kNotFound,       // in none of the folders searched
    kCannotOpen,     // found, but it cannot be read
    kNotAModel,      // no model file at all
    kOtherVersion,   // a model of another format or alphabet than this program's
    kDamaged,        // its numbers or tables are broken
    kOtherLanguage,  // a sound model, of another language or writing than its name says
};

struct ModelError {
    ModelProblem problem = ModelProblem::kNotFound;
    std::string file;    // the file read; the model's file name where none was found
    std::string detail;  // which check failed, for the tools' English only

    std::string Text() const;
};

}  // namespace zilmarin::analysis
