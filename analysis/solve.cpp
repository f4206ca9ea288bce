#include "analysis/solve.h"

#include <algorithm>
#include <array>
#include <utility>

#include "analysis/language/detect.h"
#include "analysis/language/model_files.h"
#include "analysis/reading/message_estimate.h"
#include "analysis/search/solve_policy.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/cribs.h"
#include "grille/blocks.h"
#include "grille/convention.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

struct SolveModels {
    std::vector<LanguageModel> likeliest_first;
};

namespace {

SolveRefusal Refusal(SolveRefusal::Kind kind, std::size_t length) {
    SolveRefusal refusal;
    refusal.kind = kind;
    refusal.length = length;
    return refusal;
}

Cribs CribsOf(const std::vector<std::u16string>& words, const std::u16string& start) {
    Cribs cribs;
    for (const std::u16string& word : words) {
        if (!word.empty()) {
            cribs.words.push_back(MarkSpaces(word));
        }
    }
    cribs.start = MarkSpaces(start);
    return cribs;
}

// The grilles a request allows at its cryptogram's length; an empty list for
// the window's own (the solver then tries every even side that fits).
// A letter or two short of whole blocks, or over, is read with the letters
// mended (letter_mistakes.h), and a row of the board short with the row left
// out: those lengths are allowed too.
constexpr std::array<int, 4> kLettersOff{-2, -1, +1, +2};
std::optional<std::vector<GrilleConvention>> AllowedConventions(const SolveRequest& request) {
    const std::size_t length = request.cryptogram.size();
    if (!request.known_cells.empty()) {
        if (!SizeForCryptogramLength(length)) {
            return std::nullopt;
        }
        return std::vector<GrilleConvention>{};
    }
    if (request.grilles == GrilleChoice::kWindowOnly) {
        const bool fits = std::any_of(kLettersOff.begin(), kLettersOff.end(), [&](int off) {
            return SizeForCryptogramLength(length - static_cast<std::size_t>(off)).has_value();
        });
        const bool row_fits = [&] {
            for (int size = kMinGrilleSize; size <= kMaxGrilleSize; ++size) {
                const std::size_t side = 2 * static_cast<std::size_t>(size);
                if ((length + side) % BlockLength(size) == 0) {
                    return true;
                }
            }
            return false;
        }();
        if (!SizeForCryptogramLength(length) && !fits && !row_fits) {
            return std::nullopt;
        }
        return std::vector<GrilleConvention>{};
    }
    std::vector<GrilleConvention> conventions = AutoConventions(length, request.small_sides);
    for (const int off : kLettersOff) {
        const std::size_t mended = length - static_cast<std::size_t>(off);
        for (const GrilleConvention& convention : AutoConventions(mended, request.small_sides)) {
            if (std::find(conventions.begin(), conventions.end(), convention) ==
                conventions.end()) {
                conventions.push_back(convention);
            }
        }
    }
    // A row of a board of even side left out: a side's characters short.
    for (int side = 4; side <= kMaxGrilleSide; side += 2) {
        for (const GrilleConvention& convention :
             AutoConventions(length + static_cast<std::size_t>(side), request.small_sides)) {
            if (convention.side == side && std::find(conventions.begin(), conventions.end(),
                                                     convention) == conventions.end()) {
                conventions.push_back(convention);
            }
        }
    }
    if (conventions.empty()) {
        return std::nullopt;
    }
    return conventions;
}

// The whole-block length nearest a refused one, among the grilles asked for.
std::size_t NearestWholeBlocks(const SolveRequest& request) {
    const std::size_t length = request.cryptogram.size();
    std::vector<std::size_t> blocks;
    if (request.grilles == GrilleChoice::kWindowOnly) {
        for (int size = kMinGrilleSize; size <= kMaxGrilleSize; ++size) {
            blocks.push_back(BlockLength(size));
        }
    } else {
        for (int side = request.small_sides ? kMinGrilleSide : 4; side <= kMaxGrilleSide; ++side) {
            blocks.push_back(BlockLength(GrilleConvention{.side = side}));
            if (HasCentre(side)) {
                blocks.push_back(BlockLength(
                    GrilleConvention{.side = side, .centre = CentreCell::kLastCharacter}));
            }
        }
    }
    std::size_t nearest = 0;
    for (const std::size_t block : blocks) {
        const std::size_t below = length / block * block;
        for (const std::size_t whole : {below, below + block}) {
            const auto distance = [&](std::size_t w) {
                return w > length ? w - length : length - w;
            };
            if (whole > 0 && (nearest == 0 || distance(whole) < distance(nearest) ||
                              (distance(whole) == distance(nearest) && whole < nearest))) {
                nearest = whole;
            }
        }
    }
    return nearest;
}

}  // namespace

std::optional<SolveRefusal> CheckRequest(const SolveRequest& request) {
    const std::size_t length = request.cryptogram.size();
    if (request.cryptogram.empty()) {
        return Refusal(SolveRefusal::Kind::kEmpty, 0);
    }
    if (!request.known_cells.empty()) {
        const KnownCellsReading known = ReadKnownCells(request.known_cells);
        if (!known.cells) {
            SolveRefusal refusal = Refusal(SolveRefusal::Kind::kKnownCells, length);
            refusal.known = known.problem;
            return refusal;
        }
        if (length % BlockLength(known.cells->size) != 0) {
            SolveRefusal refusal = Refusal(SolveRefusal::Kind::kKnownCellsMismatch, length);
            refusal.known_size = known.cells->size;
            return refusal;
        }
    }
    if (!AllowedConventions(request)) {
        SolveRefusal refusal = Refusal(SolveRefusal::Kind::kNoGrilleFits, length);
        refusal.grilles = request.grilles;
        refusal.nearest_length = NearestWholeBlocks(request);
        return refusal;
    }
    return std::nullopt;
}

SolvePreparation PrepareSolve(SolveRequest request) {
    if (std::optional<SolveRefusal> refusal = CheckRequest(request)) {
        return {std::nullopt, std::move(refusal)};
    }
    PreparedSolve prepared;
    prepared.options.seconds = request.seconds;
    prepared.options.seed = request.seed;
    prepared.options.threads = request.threads;
    prepared.options.give_up_when_nothing_reads = request.give_up_when_nothing_reads;
    prepared.options.first_look_seconds = request.first_look_seconds;
    if (!request.known_cells.empty()) {
        const KnownCellsReading known = ReadKnownCells(request.known_cells);
        prepared.options.size = known.cells->size;
        prepared.options.allowed_turns = known.cells->allowed_turns;
    }
    prepared.options.conventions = *AllowedConventions(request);
    const std::size_t length = request.cryptogram.size();
    LanguagePlan plan = PlanLanguages(request.cryptogram, request.language);
    if (plan.missing_model) {
        SolveRefusal refusal = Refusal(SolveRefusal::Kind::kModelMissing, length);
        refusal.model_file = plan.missing_model->file;
        refusal.model_problem = plan.missing_model->problem;
        return {std::nullopt, std::move(refusal)};
    }
    // Said before the search, which may take its whole time on such a message.
    prepared.short_message = WarnShortMessage(plan.models.front(), request.cryptogram);
    prepared.models = std::make_shared<const SolveModels>(SolveModels{std::move(plan.models)});
    std::vector<std::u16string> words = std::move(request.known_words);
    std::u16string start = std::move(request.known_start);
    prepared.request = std::move(request);
    if (std::optional<SolveRefusal> refusal =
            SetKnownText(prepared, std::move(words), std::move(start))) {
        return {std::nullopt, std::move(refusal)};
    }
    return {std::move(prepared), std::nullopt};
}

std::optional<SolveRefusal> SetKnownText(PreparedSolve& prepared, std::vector<std::u16string> words,
                                         std::u16string start) {
    Cribs cribs = CribsOf(words, start);
    if (const std::optional<std::u16string> word =
            CribThatCannotFit(prepared.request.cryptogram, cribs)) {
        SolveRefusal refusal =
            Refusal(SolveRefusal::Kind::kWordCannotFit, prepared.request.cryptogram.size());
        // The word as the user typed it, not with its spaces marked.
        refusal.word = *word;
        std::replace(refusal.word.begin(), refusal.word.end(), u'_', u' ');
        return refusal;
    }
    prepared.options.cribs = std::move(cribs);
    prepared.request.known_words = std::move(words);
    prepared.request.known_start = std::move(start);
    return std::nullopt;
}

void SearchWhileNothingReads(PreparedSolve& prepared) {
    prepared.request.give_up_when_nothing_reads = false;
    prepared.options.give_up_when_nothing_reads = false;
}

SolveReport RunSolve(const PreparedSolve& prepared, std::stop_token stop,
                     const ProgressCallback& progress) {
    SolveReport report;
    report.short_message = prepared.short_message;
    SolveOutcome outcome =
        SolveInLanguages(prepared.request.cryptogram, prepared.models->likeliest_first,
                         prepared.options, std::move(stop), progress);
    if (outcome.result) {
        report.result = std::move(outcome.result);
    } else if (outcome.error && !outcome.error->impossible_crib.empty()) {
        SolveRefusal refusal =
            Refusal(SolveRefusal::Kind::kWordCannotFit, prepared.request.cryptogram.size());
        refusal.word = outcome.error->impossible_crib;
        report.refusal = std::move(refusal);
    } else {
        report.refusal =
            Refusal(SolveRefusal::Kind::kNoGrilleFits, prepared.request.cryptogram.size());
        report.refusal->grilles = prepared.request.grilles;
        report.refusal->nearest_length = NearestWholeBlocks(prepared.request);
    }
    return report;
}

SolveReport Solve(SolveRequest request, std::stop_token stop, const ProgressCallback& progress) {
    SolvePreparation preparation = PrepareSolve(std::move(request));
    if (!preparation.ready) {
        SolveReport report;
        report.refusal = std::move(preparation.refusal);
        return report;
    }
    return RunSolve(*preparation.ready, std::move(stop), progress);
}

bool Convincing(const SolveResult& result) {
    return result.confidence >= kConvincingConfidence;
}

bool IsWindowsGrille(const GrilleConvention& convention) {
    return IsDefaultConvention(convention);
}

bool FitsTheWindow(const SolveResult& result) {
    if (IsWindowsGrille(result.convention)) {
        return result.size >= kMinGrilleSize && result.blocks == 1;
    }
    // Another rule plays every whole block on the board of its side.
    const int size = result.convention.side / 2;
    return size >= kMinGrilleSize && size <= kMaxGrilleSize && result.blocks >= 1;
}

std::vector<std::string> ModelFilesFor(std::u16string_view cryptogram) {
    const Writing writing = LooksLettersOnly(cryptogram) ? Writing::kLettersOnly : Writing::kProse;
    std::vector<std::string> names;
    for (const Language language : CandidateLanguages(cryptogram)) {
        names.push_back(ModelFileName(language, writing));
        if (writing != Writing::kProse) {
            names.push_back(ModelFileName(language, Writing::kProse));
        }
    }
    return names;
}

std::string ProseModelFile(Language language) {
    return ModelFileName(language, Writing::kProse);
}

}  // namespace zilmarin::analysis
