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
// The most a reading with a row's characters lost is trusted.
constexpr double kRowLostConfidence = 0.45;

// A reading with a row's characters marked lost never reads as sure as a
// whole text does: that restarts agreed on its stencil settles it instead
// (a wrong convention's nonsense runs to the end of its first look).
bool Settled(const SolveResult& result) {
    if (!result.missing_cribs.empty()) {
        return false;
    }
    const bool row_lost =
        result.mistake && result.mistake->kind == WritingMistake::Kind::kRowLeftOut;
    return result.confidence >= kSettled ||
           (row_lost && result.stop_reason == StopReason::kConfirmed);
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
    // A letter off before two, so that of one block length the likelier comes first.
    for (const int off : {-1, +1, -2, +2}) {
        if (off > 0 && length <= static_cast<std::size_t>(off)) {
            continue;
        }
        const std::size_t mended = length - static_cast<std::size_t>(off);
        for (const GrilleConvention& convention : CandidateConventions(mended, options)) {
            const std::size_t block = BlockLength(convention);
            auto fit = std::find_if(fits.begin(), fits.end(), [&](const LetterMistakeFit& f) {
                return f.block_length == block && f.off == off && !f.row;
            });
            if (fit == fits.end()) {
                fits.push_back({{}, block, off, false});
                fit = std::prev(fits.end());
            }
            fit->conventions.push_back(convention);
        }
    }
    // A row of a board of even side left out: a side's characters short.
    for (int side = 4; side <= kMaxGrilleSide; side += 2) {
        for (const GrilleConvention& convention :
             CandidateConventions(length + static_cast<std::size_t>(side), options)) {
            if (convention.side != side) {
                continue;
            }
            const std::size_t block = BlockLength(convention);
            auto fit = std::find_if(fits.begin(), fits.end(), [&](const LetterMistakeFit& f) {
                return f.block_length == block && f.row;
            });
            if (fit == fits.end()) {
                fits.push_back({{}, block, -side, true});
                fit = std::prev(fits.end());
            }
            fit->conventions.push_back(convention);
        }
    }
    std::stable_sort(fits.begin(), fits.end(),
                     [](const auto& a, const auto& b) { return a.block_length > b.block_length; });
    return fits;
}

MistakePlaces RowPlaces(std::size_t row, int side) {
    MistakePlaces places;
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(side); ++cell) {
        places.push_back(row * static_cast<std::size_t>(side) + cell);
    }
    return places;
}

std::u16string Repaired(std::u16string_view cryptogram, int off, const MistakePlaces& places) {
    std::u16string repaired(cryptogram);
    if (off < 0) {
        // Ascending: each mark lands in its cell of the mended cryptogram.
        for (const std::size_t place : places) {
            repaired.insert(std::min(place, repaired.size()), 1, kMissingLetterInSearch);
        }
        return repaired;
    }
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (*place < repaired.size()) {
            repaired.erase(*place, 1);
        }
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

// A row left out: its block, its row in the block and its cells there.
WritingMistake RowMistakeAt(const MistakePlaces& places, const GrilleConvention& convention) {
    WritingMistake mistake;
    mistake.kind = WritingMistake::Kind::kRowLeftOut;
    const std::size_t block = BlockLength(convention);
    const auto side = static_cast<std::size_t>(convention.side);
    mistake.place = places.front();
    mistake.block = static_cast<int>(places.front() / block);
    mistake.row = static_cast<int>(places.front() % block / side);
    for (const std::size_t place : places) {
        mistake.cells.push_back(place % block);
    }
    return mistake;
}

WritingMistake MistakeAt(std::u16string_view cryptogram, int off, const MistakePlaces& places,
                         std::size_t block) {
    WritingMistake mistake;
    mistake.kind =
        off < 0 ? WritingMistake::Kind::kLetterMissing : WritingMistake::Kind::kLetterExtra;
    const std::size_t blocks = (cryptogram.size() - static_cast<std::size_t>(off)) / block;
    // Where each letter stands with the ones before it mended: a mark's cell
    // of the mended cryptogram, an extra letter's place once those before it
    // are taken out.
    const auto mended_at = [&](std::size_t i) { return off < 0 ? places[i] : places[i] - i; };
    const auto block_of = [&](std::size_t i) {
        return static_cast<int>(std::min(mended_at(i) / block, blocks - 1));
    };
    mistake.place = places[0];
    mistake.block = block_of(0);
    if (places.size() > 1) {
        // A mark's place as given: after the characters before it.
        mistake.second_place = off < 0 ? places[1] - 1 : places[1];
        mistake.second_block = block_of(1);
        mistake.second_in_block =
            mended_at(1) - static_cast<std::size_t>(mistake.second_block) * block;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (off < 0 && block_of(i) == mistake.block) {
            // The cell that the mark fills in its block.
            mistake.cells.push_back(places[i] % block);
        }
        if (off > 0) {
            (i == 0 ? mistake.letter : mistake.second_letter) =
                std::u16string(cryptogram.substr(places[i], 1));
        }
    }
    return mistake;
}

// The cryptogram mended at its places for a solve. A letter left out stands as
// a word space: the order of a block's four chunks is chosen by how the text
// begins, and any mark would be read as what it is ("?" as a sentence's end
// the text begins after, a symbol the models hardly know as well as a letter
// guessed there as a sentence's start), where a space is no start at all;
// only the true first chunk beginning with the letter left out is misled.
std::u16string MendedForReading(std::u16string_view cryptogram, int off,
                                const MistakePlaces& places) {
    std::u16string mended = Repaired(cryptogram, off, places);
    if (off < 0) {
        for (const std::size_t place : places) {
            mended[place] = u'_';
        }
    }
    return mended;
}

// The text read through the result's stencil with its letters left out shown as such.
void MarkMissingInText(SolveResult& result, std::u16string_view cryptogram,
                       const MistakePlaces& places) {
    const std::u16string marked = Repaired(cryptogram, -1, places);
    const std::u16string read =
        DecryptBlocks(StencilOfKey(result.key, result.convention.side), result.convention, marked);
    if (read.size() != result.text.size()) {
        return;
    }
    for (std::size_t at = read.find(kMissingLetterInSearch); at != std::u16string::npos;
         at = read.find(kMissingLetterInSearch, at + 1)) {
        result.text[at] = kMissingLetterMark;
    }
}

// The cryptogram read with its letters mended at their places, then again
// where the stencil found puts the mistake, until it stays.
std::optional<SolveResult> ReadMendedAt(std::u16string_view cryptogram, const LanguageModel& model,
                                        const LetterMistakeFit& fit, MistakePlaces places,
                                        const SolveOptions& look, std::stop_token stop,
                                        const ProgressCallback& progress) {
    const int off = fit.off;
    SolveOutcome read =
        Solve(MendedForReading(cryptogram, off, places), model, look, stop, progress);
    if (!read.result) {
        return std::nullopt;
    }
    for (int round = 0; round < 2 && !stop.stop_requested(); ++round) {
        const SolveResult& so_far = *read.result;
        MistakePlaces found =
            fit.row
                ? BestRowLeftOut(cryptogram, so_far.key, so_far.convention, model)
                : BestMistakePlaces(cryptogram, off, places, so_far.key, so_far.convention, model);
        if (found == places) {
            break;
        }
        places = std::move(found);
        SolveOutcome again =
            Solve(MendedForReading(cryptogram, off, places), model, look, stop, progress);
        if (!again.result) {
            break;
        }
        read = std::move(again);
    }
    SolveResult result = std::move(*read.result);
    if (off < 0) {
        // The letters read there were guesses: the text shows that they are not known.
        MarkMissingInText(result, cryptogram, places);
    }
    result.mistake = fit.row ? RowMistakeAt(places, result.convention)
                             : MistakeAt(cryptogram, off, places, BlockLength(result.convention));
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
        const PlacedStencil first = SearchWithPlace(model, convention, cryptogram, fit.off, fit.row,
                                                    threads, options.seed, stop);
        const std::u16string key = SquareKeyText(StencilUnder(convention, first.turns));
        MistakePlaces places =
            fit.row ? BestRowLeftOut(cryptogram, key, convention, model)
                    : BestMistakePlaces(cryptogram, fit.off, first.places, key, convention, model);
        SolveOptions look = options;
        look.conventions = {convention};
        if (const GrilleConvention twin = reading::TurnedOtherWay(convention);
            reading::Holds(fit.conventions, twin)) {
            look.conventions.push_back(twin);
        }
        look.keep_searching_while_unreadable = false;
        look.seconds = LookSeconds(options, start, static_cast<int>(looks.size() - i));
        std::optional<SolveResult> read =
            ReadMendedAt(cryptogram, model, fit, std::move(places), look, stop, progress);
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
    if (best->mistake && best->mistake->kind == WritingMistake::Kind::kRowLeftOut) {
        // A row's characters are lost: part of the message is not there, and
        // the reading is never called probably right (as a row copied twice).
        // The positions that lost them read worse for it, which the row says.
        best->confidence = std::min(best->confidence, kRowLostConfidence);
        best->positions_reading.reset();
    }
    best->seconds = SecondsSince(start);
    return {std::move(best), std::nullopt};
}

}  // namespace zilmarin::analysis
