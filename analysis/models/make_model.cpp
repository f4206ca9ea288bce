// Builds a language model file from fortune files:
//   zilmarin_make_model ru|en OUTPUT FILE...
#include <utf8cpp/utf8.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/model_builder.h"

namespace {

bool ReadUtf8File(const char* path, std::u16string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stray byte of another encoding must not stop the build.
    const std::string valid = utf8::replace_invalid(bytes);
    *text = utf8::utf8to16(valid);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zilmarin::analysis;
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " ru|en OUTPUT FILE...\n";
        return 64;
    }
    const auto language = LanguageFromCode(argv[1]);
    if (!language) {
        std::cerr << "unknown language: " << argv[1] << '\n';
        return 64;
    }
    std::vector<std::u16string> documents;
    for (int i = 3; i < argc; ++i) {
        std::u16string text;
        if (!ReadUtf8File(argv[i], &text)) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 66;
        }
        for (std::u16string& document : SplitFortunes(text)) {
            documents.push_back(std::move(document));
        }
    }
    const LanguageModel model = BuildModel(*language, documents);
    std::string error;
    if (!model.Write(argv[2], &error)) {
        std::cerr << error << '\n';
        return 73;
    }
    const ModelCalibration& calibration = model.calibration();
    std::cout << argv[2] << ": " << documents.size() << " documents, " << model.corpus_characters()
              << " characters counted; per character " << calibration.language_mean
              << " nats (spread " << calibration.language_spread << "), shuffled "
              << calibration.shuffled_mean << '\n';
    return 0;
}
