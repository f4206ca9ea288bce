// Feeds the language-model loader damaged files: any bytes at all, and a real
// model's file with bytes changed, cut short or lengthened, its checksum left
// as it was or made anew. Nothing may come of it but a refusal that says why,
// or a model whose every table can be read, even once its file is cut to
// nothing. A changed file whose checksum was not made anew is refused always;
// a model read is a language's: its probabilities after every context of a
// text sum to one, worked out here with the library's exp.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/language/alphabet.h"
#include "analysis/language/language_model.h"
#include "analysis/language/model_builder.h"
#include "analysis/language/model_checks.h"

namespace {

using zilmarin::analysis::ClassesOf;
using zilmarin::analysis::Language;
using zilmarin::analysis::LanguageModel;
using zilmarin::analysis::ModelError;
using zilmarin::analysis::ModelProblem;
using zilmarin::analysis::SymbolClass;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A working model's file, built once from a few sentences: every table there,
// the long contexts included.
const std::string& RealModelBytes() {
    static const std::string bytes =
        zilmarin::analysis::BuildModel(
            Language::kEnglish, {u"the cat sat on the mat", u"a rat sat on a hat", u"that is that"})
            .FileBytes();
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

// Each context of the text: its symbols' probabilities sum to one.
void RequireDistributions(const LanguageModel& model, const std::vector<SymbolClass>& classes) {
    for (std::size_t i = 3; i < classes.size(); ++i) {
        double sum = 0;
        for (int d = 0; d < model.class_count(); ++d) {
            const int units = model.Units(classes[i - 3], classes[i - 2], classes[i - 1],
                                          static_cast<SymbolClass>(d));
            Require(units <= 0);
            sum += std::exp(static_cast<double>(units) / LanguageModel::kUnitsPerNat);
        }
        Require(std::abs(sum - 1) < 0.02);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses: any bytes, edits of a real model, or edits with
    // the checksum made anew.
    const int choice = data[0] % 3;
    std::string bytes = choice == 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                    : EditedModel(data + 1, size - 1);
    if (choice == 2) {
        zilmarin::analysis::SealModelBytes(bytes);
    }
    // In memory, as a file the loader can open and read by its name.
    const int descriptor = memfd_create("model", MFD_CLOEXEC);
    Require(descriptor >= 0);
    Require(write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);

    LanguageModel model;
    ModelError error;
    const bool read = LanguageModel::Read(path, &model, &error);
    if (choice == 1 && bytes != RealModelBytes()) {
        Require(!read);
    }
    if (read) {
        // The file cut to nothing under the model changes nothing of it; every
        // table is read, and the sanitizers see any reach past them.
        Require(ftruncate(descriptor, 0) == 0);
        const auto classes =
            ClassesOf(model.language(), u"the cat sat on that mat, a hat; 42 rats!");
        Require(std::isfinite(model.ScorePerCharacter(classes)));
        (void)model.LongTextUnits(classes);
        RequireDistributions(model, classes);
    } else {
        Require(error.problem != ModelProblem::kNotFound && !error.detail.empty());
    }
    close(descriptor);
    return 0;
}
