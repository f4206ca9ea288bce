// Builds a language model file from fortune files and from the prose
// paragraphs of plain-text manuals (gzip-compressed or not), and the words of
// spelling dictionaries (their affixes expanded, a form or more a line); the
// files after --paragraphs are manuals, those after --words dictionaries:
//   zilmarin_make_model ru|en|de|fr[-letters] OUTPUT [FILE...] [--paragraphs FILE...]
//                       [--words FILE...]
#include <utf8cpp/utf8.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/model_builder.h"
#include "analysis/language/word_filter.h"
#include "common/file_bytes.h"

namespace {

bool ReadBytes(const std::string& path, std::string* bytes) {
    if (!path.ends_with(".gz")) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return false;
        }
        bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::array<char, 1 << 16> buffer{};
    int read = 0;
    while ((read = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        bytes->append(buffer.data(), static_cast<std::size_t>(read));
    }
    return gzclose(file) == Z_OK && read == 0;
}

bool ReadUtf8File(const std::string& path, std::u16string* text) {
    std::string bytes;
    if (!ReadBytes(path, &bytes)) {
        return false;
    }
    // A stray byte of another encoding must not stop the build.
    const std::string valid = utf8::replace_invalid(bytes);
    *text = utf8::utf8to16(valid);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zilmarin::analysis;
    if (argc < 4) {
        std::cerr << "usage: " << argv[0]
                  << " ru|en|de|fr[-letters] OUTPUT [FILE...] [--paragraphs FILE...]"
                     " [--words FILE...]\n";
        return 64;
    }
    std::string_view code = argv[1];
    Writing writing = Writing::kProse;
    if (code.ends_with("-letters")) {
        code.remove_suffix(std::string_view("-letters").size());
        writing = Writing::kLettersOnly;
    }
    const auto language = LanguageFromCode(code);
    if (!language) {
        std::cerr << "unknown language: " << argv[1] << '\n';
        return 64;
    }
    bool paragraphs = false;
    bool dictionaries = false;
    std::vector<std::u16string> documents;
    std::vector<std::vector<SymbolClass>> words;
    for (int i = 3; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--paragraphs") {
            paragraphs = true;
            continue;
        }
        if (std::string_view(argv[i]) == "--words") {
            dictionaries = true;
            continue;
        }
        std::u16string text;
        if (!ReadUtf8File(argv[i], &text)) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 66;
        }
        if (dictionaries) {
            AddDictionaryWords(*language, text, &words);
            continue;
        }
        for (std::u16string& document :
             paragraphs ? ProseParagraphs(*language, text) : SplitFortunes(text)) {
            documents.push_back(std::move(document));
        }
    }
    LanguageModel model = BuildModel(*language, documents, writing);
    // Letters run together have no words to look up. The running text's words
    // join the dictionary's: hunspell's expansion leaves out forms that its
    // affixes make in two steps (Russian «учится», «закончился»).
    if (writing == Writing::kProse) {
        for (const std::u16string& document : documents) {
            AddDictionaryWords(*language, document, &words);
        }
        model.SetWords(BuildWordFilter(std::move(words)));
    }
    // Through a new file and a rename: a program reading the old model while it
    // is built keeps reading the old one whole.
    if (const std::optional<zilmarin::FileProblem> problem =
            zilmarin::WriteFileWhole(argv[2], model.FileBytes())) {
        std::cerr << "cannot write " << argv[2] << ": " << std::strerror(problem->error_number)
                  << '\n';
        return 73;
    }
    const ModelCalibration& calibration = model.calibration();
    std::cout << argv[2] << ": " << documents.size() << " documents, " << model.corpus_characters()
              << " characters counted; per character " << calibration.language_mean
              << " nats (spread " << calibration.language_spread << "), shuffled "
              << calibration.shuffled_mean << "; " << model.words().word_count
              << " dictionary words\n";
    return 0;
}
