// What the page takes from the core rather than copying it: the limits of its
// controls and the board's zoom steps, the names of the codes the modules answer with (the input
// checks' refusals, the kinds of exercise, what a file holds, an answer's verdict), the opaque
// mark, the model a break offline needs in each language, the break flow's states and steps, and
// the catalogue's words that only the page says. Run by node when the page is built; it prints them
// as JSON, from which web/words.mjs writes the page's typed module.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "analysis/solve.h"
#include "common/board_zoom_steps.h"
#include "common/classroom/exercise_code.h"
#include "common/phrases.h"
#include "common/utf8.h"
#include "grille/input_checks.h"
#include "grille/key_size.h"
#include "grille/marks.h"
#include "web/cpp/break_flow_table.h"
#include "web/cpp/page_codes.h"

namespace {

using zilmarin::InputRefusal;
using zilmarin::Phrase;
using zilmarin::classroom::ExerciseKind;
using zilmarin::web::AnswerVerdict;
using zilmarin::web::OpenedFile;

// An enum's values by the names the page gives them; they must stand in the
// enum's order from 0, which NamesInOrder checks.
template <typename Enum, std::size_t kSize>
using Names = std::array<std::pair<const char*, Enum>, kSize>;

template <typename Enum, std::size_t kSize>
constexpr bool NamesInOrder(const Names<Enum, kSize>& names, Enum last) {
    for (std::size_t i = 0; i < kSize; ++i) {
        if (static_cast<std::size_t>(names[i].second) != i) {
            return false;
        }
    }
    return names.back().second == last;
}

constexpr Names<InputRefusal, 9> kRefusals{{
    {"None", InputRefusal::kNone},
    {"SourceEmpty", InputRefusal::kSourceEmpty},
    {"KeyEmpty", InputRefusal::kKeyEmpty},
    {"CryptogramEmpty", InputRefusal::kCryptogramEmpty},
    {"KeyWrongLength", InputRefusal::kKeyWrongLength},
    {"CryptogramShorterThanKey", InputRefusal::kCryptogramShorterThanKey},
    {"KeyNotSquare", InputRefusal::kKeyNotSquare},
    {"CryptogramNotWholeBlocks", InputRefusal::kCryptogramNotWholeBlocks},
    {"OddSideTooLarge", InputRefusal::kOddSideTooLarge},
}};
static_assert(NamesInOrder(kRefusals, InputRefusal::kOddSideTooLarge));

constexpr Names<ExerciseKind, 3> kExerciseKinds{{
    {"Decrypt", ExerciseKind::kDecrypt},
    {"Encrypt", ExerciseKind::kEncrypt},
    {"Break", ExerciseKind::kBreak},
}};
static_assert(NamesInOrder(kExerciseKinds, ExerciseKind::kBreak));

constexpr Names<OpenedFile, 3> kOpenedFiles{{
    {"Text", OpenedFile::kText},
    {"KeyFile", OpenedFile::kKeyFile},
    {"NotUtf8", OpenedFile::kNotUtf8},
}};
static_assert(NamesInOrder(kOpenedFiles, OpenedFile::kNotUtf8));

constexpr Names<AnswerVerdict, 3> kAnswerVerdicts{{
    {"Right", AnswerVerdict::kRight},
    {"Wrong", AnswerVerdict::kWrong},
    {"Refused", AnswerVerdict::kRefused},
}};
static_assert(NamesInOrder(kAnswerVerdicts, AnswerVerdict::kRefused));

template <typename Enum, std::size_t kSize>
nlohmann::json NamesOf(const Names<Enum, kSize>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& name : names) {
        list.push_back(name.first);
    }
    return list;
}

constexpr std::array kPagePhrases{
    std::pair{"programName", Phrase::kPageProgramName},
    std::pair{"otherLanguage", Phrase::kPageOtherLanguage},
    std::pair{"stencilFileName", Phrase::kPageStencilFileName},
    std::pair{"loadingModels", Phrase::kPageLoadingModels},
    std::pair{"modelMissing", Phrase::kPageModelMissing},
    std::pair{"solverUnavailable", Phrase::kPageSolverUnavailable},
    std::pair{"notSecure", Phrase::kPageNotSecure},
    std::pair{"oneThread", Phrase::kPageOneThread},
    std::pair{"sentencesFromFile", Phrase::kPageSentencesFromFile},
    std::pair{"sentencesFile", Phrase::kPageSentencesFile},
    std::pair{"noSentencesFile", Phrase::kPageNoSentencesFile},
    std::pair{"setFile", Phrase::kPageSetFile},
    std::pair{"description", Phrase::kPageDescription},
    std::pair{"loadingProgram", Phrase::kPageLoadingProgram},
    std::pair{"programNotLoaded", Phrase::kPageProgramNotLoaded},
    std::pair{"runKeyPause", Phrase::kPageRunKeyPause},
    std::pair{"runKeyStep", Phrase::kPageRunKeyStep},
    std::pair{"runKeyFinish", Phrase::kPageRunKeyFinish},
    std::pair{"screenshotWide", Phrase::kPageScreenshotWide},
    std::pair{"screenshotNarrow", Phrase::kPageScreenshotNarrow},
    std::pair{"cellHole", Phrase::kPageCellHole},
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
    const nlohmann::json contract = {
        {"limits",
         {{"minSize", zilmarin::kMinGrilleSize},
          {"maxSize", zilmarin::kMaxGrilleSize},
          {"minExerciseSize", zilmarin::classroom::kMinSize},
          {"maxExerciseSize", zilmarin::classroom::kMaxSize},
          {"maxStudents", zilmarin::classroom::kMaxStudents},
          {"maxSeed", zilmarin::classroom::kMaxSeed},
          {"solveThreadPool", std::atoi(argv[1])},
          {"zoomSteps", zilmarin::kBoardZoomSteps}}},
        {"enums",
         {{"InputRefusal", NamesOf(kRefusals)},
          {"ExerciseKind", NamesOf(kExerciseKinds)},
          {"OpenedFile", NamesOf(kOpenedFiles)},
          {"AnswerVerdict", NamesOf(kAnswerVerdicts)}}},
        {"opaqueMark", zilmarin::EncodeUtf8(zilmarin::kOpaqueMark)},
        // The model a break of a class message reads, by the page's language:
        // kept for offline once the page is idle.
        {"offlineModels",
         {{"ru", zilmarin::analysis::ProseModelFile(zilmarin::analysis::Language::kRussian)},
          {"en", zilmarin::analysis::ProseModelFile(zilmarin::analysis::Language::kEnglish)}}},
        {"phrases", Phrases()},
        {"breakFlow", zilmarin::web::BreakFlowTable()},
    };
    std::puts(contract.dump(2).c_str());
}
