#include "analysis/search/letter_mistakes.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "analysis/reading/result_reading.h"
#include "analysis/search/candidates.h"
#include "analysis/search/convention_search.h"
#include "analysis/search/letter_place_search.h"
#include "analysis/shared/conventions.h"
#include "analysis/shared/cribs.h"

namespace zilmarin::analysis {

namespace {

using Clock = std::chrono::steady_clock;

// A reading this sure ends the trial of further places and fits.
constexpr double kSettled = 0.9;

bool Settled(const SolveResult& result) {
    return result.confidence >= kSettled && result.missing_cribs.empty();
}

}  // namespace

Stencil StencilOfKey(std::u16string_view key, int side) {
    Stencil stencil{side, std::vector<std::uint8_t>(key.size())};
    std::transform(key.begin(), key.end(), stencil.holes.begin(),
                   [](char16_t c) { return c == u'1' ? 1 : 0; });
    return stencil;
}

std::vector<LetterMistakeFit> LetterMistakeFits(std::size_t length, const SolveOptions& options) {
    std::vector<LetterMistakeFit> fits;
    for (const int off : {-1, +1}) {
        if (off > 0 && length < 2) {
            continue;
        }
        const std::size_t mended = off < 0 ? length + 1 : length - 1;
        for (const GrilleConvention& convention : CandidateConventions(mended, options)) {
            const std::size_t block = BlockLength(convention);
            auto fit = std::find_if(fits.begin(), fits.end(), [&](const LetterMistakeFit& f) {
                return f.block_length == block && f.off == off;
            });
            if (fit == fits.end()) {
                fits.push_back({{}, block, off});
                fit = std::prev(fits.end());
            }
            fit->conventions.push_back(convention);
        }
    }
    std::stable_sort(fits.begin(), fits.end(),
                     [](const auto& a, const auto& b) { return a.block_length > b.block_length; });
    return fits;
}

std::u16string Repaired(std::u16string_view cryptogram, int off, std::size_t place) {
    std::u16string repaired(cryptogram);
    if (off < 0) {
        repaired.insert(std::min(place, repaired.size()), 1, kMissingLetterInSearch);
    } else if (place < repaired.size()) {
        repaired.erase(place, 1);
    }
    return repaired;
}

namespace {

// What is left of the whole solve's time, shared among `looks` still to come.
double LookSeconds(const SolveOptions& options, Clock::time_point start, int looks) {
    if (options.seconds <= 0) {
        return 0;
    }
    const double left = std::max(0.05, options.seconds - SecondsSince(start));
    return left / std::max(1, looks);
}

WritingMistake MistakeAt(std::u16string_view cryptogram, int off, std::size_t place,
                         std::size_t block) {
    WritingMistake mistake;
    mistake.kind =
        off < 0 ? WritingMistake::Kind::kLetterMissing : WritingMistake::Kind::kLetterExtra;
    mistake.place = place;
    const std::size_t blocks = (off < 0 ? cryptogram.size() + 1 : cryptogram.size() - 1) / block;
    mistake.block = static_cast<int>(std::min(place / block, blocks - 1));
    if (off < 0) {
        // The cell that the mark fills in its block.
        mistake.cells.push_back(place % block);
    } else {
        mistake.letter = std::u16string(cryptogram.substr(place, 1));
    }
    return mistake;
}

// The cryptogram mended at a place for a solve. A letter left out stands as
// a word space: the order of a block's four chunks is chosen by how the text
// begins, and any mark would be read as what it is ("?" as a sentence's end
// the text begins after, a symbol the models hardly know as well as a letter
// guessed there as a sentence's start), where a space is no start at all;
// only the true first chunk beginning with the letter left out is misled.
std::u16string MendedForReading(std::u16string_view cryptogram, int off, std::size_t place) {
    std::u16string mended = Repaired(cryptogram, off, place);
    if (off < 0) {
        mended[place] = u'_';
    }
    return mended;
}

// Where the text read through the result's stencil has the letter left out.
std::optional<std::size_t> PlaceInText(const SolveResult& result, std::u16string_view cryptogram,
                                       std::size_t place) {
    const std::u16string marked = Repaired(cryptogram, -1, place);
    const std::u16string read =
        DecryptBlocks(StencilOfKey(result.key, result.convention.side), result.convention, marked);
    const std::size_t at = read.find(kMissingLetterInSearch);
    if (read.size() != result.text.size() || at == std::u16string::npos) {
        return std::nullopt;
    }
    return at;
}

// The cryptogram read with its letter mended at a place, then again where
// the stencil found puts the mistake, until it stays.
std::optional<SolveResult> ReadMendedAt(std::u16string_view cryptogram, const LanguageModel& model,
                                        int off, std::size_t place, const SolveOptions& look,
                                        std::stop_token stop, const ProgressCallback& progress) {
    SolveOutcome read =
        Solve(MendedForReading(cryptogram, off, place), model, look, stop, progress);
    if (!read.result) {
        return std::nullopt;
    }
    for (int round = 0; round < 2 && !stop.stop_requested(); ++round) {
        const std::size_t found =
            BestMistakePlace(cryptogram, off, read.result->key, read.result->convention, model);
        if (found == place) {
            break;
        }
        place = found;
        SolveOutcome again =
            Solve(MendedForReading(cryptogram, off, place), model, look, stop, progress);
        if (!again.result) {
            break;
        }
        read = std::move(again);
    }
    SolveResult result = std::move(*read.result);
    if (off < 0) {
        // The letter read there was a guess: the text shows that it is not known.
        if (const std::optional<std::size_t> at = PlaceInText(result, cryptogram, place)) {
            result.text[*at] = kMissingLetterMark;
        }
    }
    result.mistake = MistakeAt(cryptogram, off, place, BlockLength(result.convention));
    return result;
}

// The fit's best reading: for each of its conventions (a twin turned the
// other way read beside it), a first look that moves the place with the
// holes, then the cryptogram read mended where that stencil puts the mistake.
std::optional<SolveResult> ReadAroundFit(std::u16string_view cryptogram, const LanguageModel& model,
                                         const LetterMistakeFit& fit, const SolveOptions& options,
                                         Clock::time_point start, std::stop_token stop,
                                         const ProgressCallback& progress) {
    std::optional<SolveResult> best;
    const int threads = options.threads > 0
                            ? options.threads
                            : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<GrilleConvention> looks;
    for (const GrilleConvention& convention : fit.conventions) {
        if (convention.turn == TurnDirection::kClockwise ||
            !reading::Holds(fit.conventions, reading::TurnedOtherWay(convention))) {
            looks.push_back(convention);
        }
    }
    for (std::size_t i = 0; i < looks.size() && !stop.stop_requested(); ++i) {
        const GrilleConvention& convention = looks[i];
        const PlacedStencil first =
            SearchWithPlace(model, convention, cryptogram, fit.off, threads, options.seed, stop);
        const std::u16string key = SquareKeyText(StencilUnder(convention, first.turns));
        const std::size_t place = BestMistakePlace(cryptogram, fit.off, key, convention, model);
        SolveOptions look = options;
        look.conventions = {convention};
        if (const GrilleConvention twin = reading::TurnedOtherWay(convention);
            reading::Holds(fit.conventions, twin)) {
            look.conventions.push_back(twin);
        }
        look.keep_searching_while_unreadable = false;
        look.seconds = LookSeconds(options, start, static_cast<int>(looks.size() - i));
        std::optional<SolveResult> read =
            ReadMendedAt(cryptogram, model, fit.off, place, look, stop, progress);
        if (read && (!best || read->whole_score_per_character > best->whole_score_per_character)) {
            best = std::move(read);
        }
        if ((best && Settled(*best)) ||
            (options.seconds > 0 && SecondsSince(start) >= options.seconds)) {
            break;
        }
    }
    return best;
}

}  // namespace

SolveOutcome SolveAroundLetterMistakes(std::u16string_view cryptogram, const LanguageModel& model,
                                       const SolveOptions& options, std::stop_token stop,
                                       const ProgressCallback& progress) {
    const Clock::time_point start = Clock::now();
    SolveOptions as_written = options;
    as_written.look_for_letter_mistakes = false;
    const std::vector<LetterMistakeFit> fits = LetterMistakeFits(cryptogram.size(), options);
    const bool fits_whole = !CandidateConventions(cryptogram.size(), options).empty();
    int looks_left = static_cast<int>(fits.size()) + (fits_whole ? 1 : 0);
    std::optional<SolveResult> best;
    // Read as written first: a cryptogram of whole blocks is seldom one mended.
    if (fits_whole) {
        SolveOptions look = as_written;
        look.seconds = LookSeconds(options, start, looks_left--);
        look.keep_searching_while_unreadable = false;
        SolveOutcome outcome = Solve(cryptogram, model, look, stop, progress);
        if (!outcome.result || Settled(*outcome.result)) {
            return outcome;
        }
        best = std::move(outcome.result);
    }
    for (const LetterMistakeFit& fit : fits) {
        if (stop.stop_requested() ||
            (best && options.seconds > 0 && SecondsSince(start) >= options.seconds)) {
            break;
        }
        SolveOptions share = as_written;
        share.seconds = LookSeconds(options, start, looks_left--);
        const Clock::time_point fit_start = Clock::now();
        std::optional<SolveResult> read =
            ReadAroundFit(cryptogram, model, fit, share, fit_start, stop, progress);
        // Readings of different lengths and sizes compare by how well each
        // character reads, as sizes do.
        if (read && (!best || read->whole_score_per_character > best->whole_score_per_character)) {
            best = std::move(read);
        }
        if (best && Settled(*best)) {
            break;
        }
    }
    if (!best) {
        return {std::nullopt, SolveError{"no reading of the cryptogram was found", {}}};
    }
    best->seconds = SecondsSince(start);
    return {std::move(best), std::nullopt};
}

}  // namespace zilmarin::analysis
