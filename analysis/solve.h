#pragma once

// The solver's one door. A front end fills a SolveRequest, whose defaults are
// the product's, and presents the SolveReport it gets back; nothing else of
// analysis/ is meant for it (the folders behind this header are the solver's
// own rooms).

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"
#include "analysis/language/model_problem.h"
#include "analysis/shared/known_cells.h"
#include "analysis/shared/short_message.h"
#include "analysis/shared/solve_options.h"
#include "analysis/shared/solve_result.h"
#include "grille/convention.h"

namespace zilmarin::analysis {

// Which grilles a search may find.
enum class GrilleChoice {
    kEveryFitting,  // every convention whose block fits the length (the product's default)
    kWindowOnly,    // the window's own: an even side turned clockwise, text forwards
};

struct SolveRequest {
    std::u16string cryptogram;
    // Nothing: the languages the cryptogram's letters suggest, likeliest first.
    std::optional<Language> language;
    GrilleChoice grilles = GrilleChoice::kEveryFitting;
    // Sides 2 and 3 hold four, eight or nine characters, too few to tell one
    // stencil from another; they are searched only when asked for.
    bool small_sides = false;
    // Known words of the message and its known start, as the user typed them
    // (a space is a space).
    std::vector<std::u16string> known_words;
    std::u16string known_start;
    // Known cells of the stencil: "1", "0" or "?" row by row (white space
    // ignored); empty when nothing is known. Only the window's grille.
    std::u16string known_cells;
    double seconds = kDefaultSolveSeconds;  // 0: no limit
    // When, after a first look, nothing reads as any language, the search
    // stops and says so rather than spend the rest of its time; a user who
    // wants the whole time asks for it.
    bool give_up_when_nothing_reads = true;
    // The shortest first look before that (FirstLookSeconds); a test that
    // wants the verdict sooner sets less.
    double first_look_seconds = kFirstLookSeconds;
    std::uint64_t seed = kDefaultSolveSeed;
    int threads = 0;  // 0: one per core
};

// Why a request cannot be searched.
struct SolveRefusal {
    enum class Kind {
        kEmpty,              // no cryptogram
        kNoGrilleFits,       // no block of any allowed grille divides `length`
        kModelMissing,       // `model_file` is missing or cannot be used: `model_problem`
        kWordCannotFit,      // the cryptogram lacks some character of `word`
        kKnownCells,         // the known cells cannot be read: `known`
        kKnownCellsMismatch  // the known cells' block (N = `known_size`) does not divide `length`
    };
    Kind kind = Kind::kEmpty;
    GrilleChoice grilles = GrilleChoice::kEveryFitting;  // what was asked for
    std::size_t length = 0;
    // The whole-block length nearest `length` among the grilles asked for
    // (kNoGrilleFits): what the refusal measures the length against.
    std::size_t nearest_length = 0;
    std::string model_file;  // the file read, or the model's file name where none was found
    ModelProblem model_problem = ModelProblem::kNotFound;
    std::u16string word;
    KnownCellsProblem known;
    int known_size = 0;
};

// A request checked and its models loaded: what the search is given. A front
// end may show the short-message warning before the search begins.
// The models themselves are the solver's own: no front end reads them.
struct SolveModels;
struct PreparedSolve {
    SolveRequest request;
    std::shared_ptr<const SolveModels> models;  // likeliest language first; shared by copies
    SolveOptions options;
    std::optional<ShortMessageWarning> short_message;
};

// The checks that need no model: an empty cryptogram, a length no allowed
// grille fits, known cells that cannot be read or do not fit.
std::optional<SolveRefusal> CheckRequest(const SolveRequest& request);

struct SolvePreparation {
    std::optional<PreparedSolve> ready;
    std::optional<SolveRefusal> refusal;
};
SolvePreparation PrepareSolve(SolveRequest request);

// The known words and start of a prepared solve, replaced; refused when the
// cryptogram lacks a character of one of them.
std::optional<SolveRefusal> SetKnownText(PreparedSolve& prepared, std::vector<std::u16string> words,
                                         std::u16string start);

// The same search again, to its time limit even when nothing reads: what a
// front end offers after a verdict that the text reads as no language.
void SearchWhileNothingReads(PreparedSolve& prepared);

// Everything a verdict is made of.
struct SolveReport {
    std::optional<SolveResult> result;
    std::optional<SolveRefusal> refusal;
    std::optional<ShortMessageWarning> short_message;
};

// The search itself, on the calling thread. Progress is reported on it as the
// best stencil improves and a few times a second; the stop token ends the
// search at once with the best stencil met.
SolveReport RunSolve(const PreparedSolve& prepared, std::stop_token stop = {},
                     const ProgressCallback& progress = {});

// PrepareSolve then RunSolve.
SolveReport Solve(SolveRequest request, std::stop_token stop = {},
                  const ProgressCallback& progress = {});

// Whether the search gave up because nothing read as any language.
inline bool ReadsAsNothing(const SolveResult& result) {
    return result.stop_reason == StopReason::kUnreadable;
}

// Whether a result is worth putting into the fields without a second look.
bool Convincing(const SolveResult& result);

// The window's grille: an even side of 4 or more (N from 2, as its slider
// goes) turned clockwise, text written forwards.
bool IsWindowsGrille(const GrilleConvention& convention);

// Whether a result can go into the window's fields as a decryption leaves
// them, its rule beside the size: one block of the window's grille, so that
// the text keeps within the source field's 4N², or any whole blocks of another
// rule whose N the size slider has (2 to 15).
bool FitsTheWindow(const SolveResult& result);

// The model files that a solve of this cryptogram may read, likeliest first:
// each candidate language's model of the cryptogram's writing, and for
// letters-only writing the prose model that stands in when there is none.
std::vector<std::string> ModelFilesFor(std::u16string_view cryptogram);

// The model file that a break of prose in `language` reads ("ru.ngrams"): what
// a face that fetches its models keeps for a break without a network.
std::string ProseModelFile(Language language);

}  // namespace zilmarin::analysis
