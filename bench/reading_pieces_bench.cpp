// How pieces of a reading come to the language, the figures behind the
// solver's rule for the worst piece (analysis/reading/certainty.cpp): for each
// piece length, pieces of held-out prose of our own (bench/heldout/own, no
// model's corpus) as they are and with their characters shuffled, as
// closeness (0 shuffled letters, 1 the language's mean).
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/language/model_files.h"

namespace {

using zilmarin::analysis::Language;
using zilmarin::analysis::LanguageModel;

std::u16string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::u16string text = utf8::utf8to16(bytes.str());
    std::replace(text.begin(), text.end(), u'\n', u' ');
    return text;
}

void Measure(const LanguageModel& model, const std::u16string& text, std::size_t length) {
    const auto& calibration = model.calibration();
    const auto closeness = [&](std::u16string_view piece) {
        return (model.ScorePerCharacter(piece) - calibration.shuffled_mean) /
               (calibration.language_mean - calibration.shuffled_mean);
    };
    std::mt19937 random(5);
    std::vector<double> prose;
    std::vector<double> shuffled;
    for (std::size_t start = 0; start + length <= text.size(); start += length) {
        std::u16string piece = text.substr(start, length);
        prose.push_back(closeness(piece));
        std::shuffle(piece.begin(), piece.end(), random);
        shuffled.push_back(closeness(piece));
    }
    std::sort(prose.begin(), prose.end());
    std::sort(shuffled.begin(), shuffled.end());
    std::printf("| %s | %zu | %zu | %.2f | %.2f | %.2f |\n",
                std::string(LanguageCode(model.language())).c_str(), length, prose.size(),
                prose.front(), prose[prose.size() / 2], shuffled.back());
}

}  // namespace

int main() {
    std::printf("| language | piece | pieces | worst prose | median prose | best shuffled |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Language language : {Language::kRussian, Language::kEnglish}) {
        zilmarin::analysis::ModelError error;
        const std::optional<LanguageModel> model = zilmarin::analysis::LoadModel(language, &error);
        if (!model) {
            std::fprintf(stderr, "%s\n", error.Text().c_str());
            return 66;
        }
        const std::u16string text = ReadText(std::string(ZILMARIN_OWN_HELDOUT_DIR) + "/" +
                                             std::string(LanguageCode(language)) + ".txt");
        for (const std::size_t length : {25, 50, 100}) {
            Measure(*model, text, length);
        }
    }
    return 0;
}
