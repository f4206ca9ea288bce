// What the page takes from the core rather than copying it: the limits of its
// controls, the refusals of the input checks in their order, the opaque mark
// and the catalogue's words that only the page says. Run by node when the
// page is built; it prints them as JSON, from which web/words.mjs writes the
// page's typed module.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/classroom/exercise_code.h"
#include "common/phrases.h"
#include "common/utf8.h"
#include "grille/input_checks.h"
#include "grille/key_size.h"
#include "grille/marks.h"

namespace {

using zilmarin::InputRefusal;
using zilmarin::Phrase;

// The names the page gives the refusals, in the enum's order.
constexpr std::array kRefusals{
    std::pair{"None", InputRefusal::kNone},
    std::pair{"SourceEmpty", InputRefusal::kSourceEmpty},
    std::pair{"KeyEmpty", InputRefusal::kKeyEmpty},
    std::pair{"CryptogramEmpty", InputRefusal::kCryptogramEmpty},
    std::pair{"KeyWrongLength", InputRefusal::kKeyWrongLength},
    std::pair{"CryptogramShorterThanKey", InputRefusal::kCryptogramShorterThanKey},
    std::pair{"KeyNotSquare", InputRefusal::kKeyNotSquare},
    std::pair{"CryptogramNotWholeBlocks", InputRefusal::kCryptogramNotWholeBlocks},
    std::pair{"OddSideTooLarge", InputRefusal::kOddSideTooLarge},
};
constexpr bool RefusalsInOrder() {
    for (std::size_t i = 0; i < kRefusals.size(); ++i) {
        if (static_cast<std::size_t>(kRefusals[i].second) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RefusalsInOrder(), "every refusal named, in the enum's order");

constexpr std::array kPagePhrases{
    std::pair{"programName", Phrase::kPageProgramName},
    std::pair{"otherLanguage", Phrase::kPageOtherLanguage},
    std::pair{"stencilFileName", Phrase::kPageStencilFileName},
    std::pair{"loadingModels", Phrase::kPageLoadingModels},
    std::pair{"modelMissing", Phrase::kPageModelMissing},
    std::pair{"solverUnavailable", Phrase::kPageSolverUnavailable},
    std::pair{"sentencesFromFile", Phrase::kPageSentencesFromFile},
    std::pair{"sentencesFile", Phrase::kPageSentencesFile},
    std::pair{"noSentencesFile", Phrase::kPageNoSentencesFile},
    std::pair{"setFile", Phrase::kPageSetFile},
};
nlohmann::json Phrases() {
    nlohmann::json phrases = nlohmann::json::object();
    for (const auto& [name, phrase] : kPagePhrases) {
        phrases[name] = {
            {"ru", zilmarin::PhrasePattern(phrase, zilmarin::InterfaceLanguage::kRussian)},
            {"en", zilmarin::PhrasePattern(phrase, zilmarin::InterfaceLanguage::kEnglish)}};
    }
    return phrases;
}

}  // namespace

// argv[1]: the threads the solve module starts with it, which its link sets.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("page_contract: the solve module's thread pool is needed\n", stderr);
        return 64;
    }
    nlohmann::json refusals = nlohmann::json::array();
    for (const auto& refusal : kRefusals) {
        refusals.push_back(refusal.first);
    }
    const nlohmann::json contract = {
        {"limits",
         {{"minSize", zilmarin::kMinGrilleSize},
          {"maxSize", zilmarin::kMaxGrilleSize},
          {"minExerciseSize", zilmarin::classroom::kMinSize},
          {"maxExerciseSize", zilmarin::classroom::kMaxSize},
          {"maxStudents", zilmarin::classroom::kMaxStudents},
          {"maxSeed", zilmarin::classroom::kMaxSeed},
          {"solveThreadPool", std::atoi(argv[1])}}},
        {"refusals", refusals},
        {"opaqueMark", zilmarin::EncodeUtf8(zilmarin::kOpaqueMark)},
        {"phrases", Phrases()},
    };
    std::puts(contract.dump(2).c_str());
}
