#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "analysis/language/model_problem.h"

namespace zilmarin::analysis {

// A model file's bytes, read whole into memory of the program's own: a model
// in use does not change when its file is rewritten, shortened or removed (a
// mapped file shortened under a solve would end it with SIGBUS). The memory
// starts at a multiple of 8 bytes, as every table in the file does.
struct ModelBytes {
    std::shared_ptr<unsigned char[]> data;
    std::size_t size = 0;
};

// Reads a model file, or says why not: a link to nothing or a loop of links, a
// pipe, a folder or a device (opened without waiting for a writer, and not
// read), a file larger than kLargestModelMegabytes.
std::optional<ModelBytes> ReadModelBytes(const std::filesystem::path& path, ModelError* error);

}  // namespace zilmarin::analysis
