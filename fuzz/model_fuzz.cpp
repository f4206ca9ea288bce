// Feeds the language-model loader damaged files: any bytes at all, and a real
// model's file with bytes changed, cut short or lengthened. Nothing may come of
// it but a refusal that says why, or a model whose every table can be read.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "analysis/language/alphabet.h"
#include "analysis/language/language_model.h"
#include "analysis/language/model_builder.h"

namespace {

using zilmarin::analysis::Language;
using zilmarin::analysis::LanguageModel;
using zilmarin::analysis::ModelError;
using zilmarin::analysis::ModelProblem;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A working model's file, built once from a few sentences: every table there,
// the long contexts included.
const std::string& RealModelBytes() {
    static const std::string bytes = [] {
        const LanguageModel model = zilmarin::analysis::BuildModel(
            Language::kEnglish,
            {u"the cat sat on the mat", u"a rat sat on a hat", u"that is that"});
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("model_fuzz_" + std::to_string(getpid()));
        std::string error;
        Require(model.Write(path, &error));
        std::ifstream in(path, std::ios::binary);
        std::string read(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(path);
        return read;
    }();
    return bytes;
}

// The real model with the input's edits: each five bytes an offset (four
// bytes, little-endian, taken modulo the file's size plus one) and the byte to
// put there, past the end making the file longer; an input of a length not a
// multiple of five also cuts the file at its last offset.
std::string EditedModel(const std::uint8_t* data, std::size_t size) {
    std::string bytes = RealModelBytes();
    std::size_t at = 0;
    std::uint32_t offset = 0;
    for (; at + 5 <= size; at += 5) {
        offset = data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                 static_cast<std::uint32_t>(data[at + 3]) << 24;
        offset %= static_cast<std::uint32_t>(bytes.size() + 1);
        if (offset == bytes.size()) {
            bytes.push_back(static_cast<char>(data[at + 4]));
        } else {
            bytes[offset] = static_cast<char>(data[at + 4]);
        }
    }
    if (at < size) {
        bytes.resize(offset % (bytes.size() + 1));
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses: any bytes, or edits of a real model.
    const std::string bytes = data[0] % 2 == 0
                                  ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                  : EditedModel(data + 1, size - 1);
    // In memory, as a file the loader can open and map by its name.
    const int descriptor = memfd_create("model", MFD_CLOEXEC);
    Require(descriptor >= 0);
    Require(write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);

    LanguageModel model;
    ModelError error;
    if (LanguageModel::Read(path, &model, &error)) {
        // Every table is read: the sanitizers see any reach past them.
        const auto classes = zilmarin::analysis::ClassesOf(
            model.language(), u"the cat sat on that mat, a hat; 42 rats!");
        Require(std::isfinite(model.ScorePerCharacter(classes)));
        (void)model.LongTextUnits(classes);
    } else {
        Require(error.problem != ModelProblem::kNotFound && !error.detail.empty());
    }
    close(descriptor);
    return 0;
}
