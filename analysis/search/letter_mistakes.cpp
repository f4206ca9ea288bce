#include "analysis/search/letter_mistakes.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "analysis/language/alphabet.h"
#include "analysis/reading/result_reading.h"
#include "analysis/search/candidates.h"
#include "analysis/search/convention_search.h"
#include "analysis/search/conventions.h"
#include "analysis/search/cribs.h"
#include "analysis/search/letter_place_search.h"

namespace zilmarin::analysis {

namespace {

using Clock = std::chrono::steady_clock;

// A reading this sure ends the trial of further places and fits.
constexpr double kSettled = 0.9;
// Blocks whose every place is tried for the mistake: the likeliest few.
constexpr std::size_t kBlocksScanned = 2;
// Characters of each neighbouring block read beside a block scanned.
constexpr std::size_t kContextLength = 8;

bool Settled(const SolveResult& result) {
    return result.confidence >= kSettled && result.missing_cribs.empty();
}

SquareStencil StencilOfKey(std::u16string_view key, int side) {
    SquareStencil stencil{side, std::vector<std::uint8_t>(key.size())};
    std::transform(key.begin(), key.end(), stencil.holes.begin(),
                   [](char16_t c) { return c == u'1' ? 1 : 0; });
    return stencil;
}

// Reads blocks of a cryptogram through one stencil and scores each.
class BlockReader {
public:
    BlockReader(std::u16string_view key, const GrilleConvention& convention,
                const LanguageModel& model)
        : convention_(convention),
          model_(model),
          order_(BlockOrder(StencilOfKey(key, convention.side), convention)),
          block_(BlockLength(convention)) {}

    std::size_t block_length() const { return block_; }

    // The text of one block, its cells given.
    std::u16string Text(std::u16string_view cells) const {
        std::u16string text(cells.size(), u' ');
        for (std::size_t i = 0; i < order_.size() && i < text.size(); ++i) {
            text[i] = cells[order_[i]];
        }
        if (convention_.backwards) {
            std::reverse(text.begin(), text.end());
        }
        return text;
    }
    // Its units by quadgrams, or in the longest contexts the model knows (to
    // choose among a few), between the texts of its neighbours where known.
    std::int64_t Units(std::u16string_view cells, bool long_contexts = false,
                       std::u16string_view left = {}, std::u16string_view right = {}) const {
        const std::u16string text = std::u16string(left) + Text(cells) + std::u16string(right);
        std::vector<SymbolClass> classes = ClassesOf(model_.language(), text);
        if (const std::size_t mark = text.find(kMissingLetterInSearch); mark != text.npos) {
            classes[mark] = LikeliestAt(classes, mark);
        }
        return long_contexts ? model_.LongTextUnits(classes) : model_.ScoreUnits(classes);
    }
    bool backwards() const { return convention_.backwards; }

    // The symbol that reads best where a letter was left out, by the windows
    // of four that hold it: a place is then judged by the text around it, not
    // by how the model happens to read a mark it seldom met.
    SymbolClass LikeliestAt(const std::vector<SymbolClass>& classes, std::size_t at) const {
        SymbolClass best = kSpaceClass;
        std::int64_t best_units = std::numeric_limits<std::int64_t>::min();
        const std::size_t first = at >= 3 ? at - 3 : 0;
        for (int symbol = 0; symbol < model_.class_count(); ++symbol) {
            std::int64_t units = 0;
            for (std::size_t start = first; start <= at && start + 3 < classes.size(); ++start) {
                const auto of = [&](std::size_t i) {
                    return i == at ? static_cast<SymbolClass>(symbol) : classes[i];
                };
                units += model_.Units(of(start), of(start + 1), of(start + 2), of(start + 3));
            }
            if (units > best_units) {
                best_units = units;
                best = static_cast<SymbolClass>(symbol);
            }
        }
        return best;
    }

private:
    GrilleConvention convention_;
    const LanguageModel& model_;
    std::vector<std::uint32_t> order_;
    std::size_t block_;
};

// The cells of block `block` of the cryptogram shifted by `shift` (−1: each
// cell holds the character before it; +1: the one after), where it has them.
std::optional<std::u16string_view> ShiftedBlock(std::u16string_view cryptogram, std::size_t block,
                                                std::size_t length, int shift) {
    const std::ptrdiff_t first =
        static_cast<std::ptrdiff_t>(block * length) + static_cast<std::ptrdiff_t>(shift);
    if (first < 0 || static_cast<std::size_t>(first) + length > cryptogram.size()) {
        return std::nullopt;
    }
    return cryptogram.substr(static_cast<std::size_t>(first), length);
}

struct PlaceScore {
    std::size_t place = 0;
    std::int64_t units = std::numeric_limits<std::int64_t>::min();
};

// The cells of one block of the cryptogram repaired at `place`, a place of that block.
std::u16string RepairedBlock(std::u16string_view cryptogram, int off, std::size_t place,
                             std::size_t first, std::size_t length) {
    std::u16string cells(length, kMissingLetterInSearch);
    for (std::size_t cell = first; cell < first + length; ++cell) {
        std::size_t source = cell;
        if (cell == place && off < 0) {
            continue;
        }
        if (cell >= place) {
            source = off < 0 ? cell - 1 : cell + 1;
        }
        if (source < cryptogram.size()) {
            cells[cell - first] = cryptogram[source];
        }
    }
    return cells;
}

// The places of one block that read best by quadgrams, the other blocks read
// as they stand before the place and shifted back after it (`others`), then
// the best of them in longer contexts: a quadgram or two cannot always tell
// "едем_к" from "едемок".
constexpr std::size_t kPlacesReadLonger = 6;

PlaceScore ScanBlock(std::u16string_view cryptogram, int off, const BlockReader& reader,
                     std::size_t block, std::int64_t others, std::u16string_view left,
                     std::u16string_view right) {
    const std::size_t length = reader.block_length();
    const std::size_t first = block * length;
    std::vector<PlaceScore> scores;
    // A letter over may be the very last: every block then reads as it stands.
    const std::size_t end =
        off > 0 && first + length + 1 == cryptogram.size() ? first + length + 1 : first + length;
    for (std::size_t place = first; place < end; ++place) {
        scores.push_back({place, reader.Units(RepairedBlock(cryptogram, off, place, first, length),
                                              false, left, right)});
    }
    const std::size_t kept = std::min(scores.size(), kPlacesReadLonger);
    std::partial_sort(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(kept),
                      scores.end(), [](const PlaceScore& a, const PlaceScore& b) {
                          return a.units > b.units || (a.units == b.units && a.place < b.place);
                      });
    PlaceScore best;
    for (std::size_t i = 0; i < kept; ++i) {
        const std::size_t place = scores[i].place;
        // Both readings count: the longer contexts know words, the quadgrams
        // read a text's first characters with less to go on.
        const std::int64_t units =
            others + scores[i].units +
            reader.Units(RepairedBlock(cryptogram, off, place, first, length), true, left, right);
        if (units > best.units || (units == best.units && place < best.place)) {
            best = {place, units};
        }
    }
    return best;
}

}  // namespace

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

std::size_t BestMistakePlace(std::u16string_view cryptogram, int off, std::u16string_view key,
                             const GrilleConvention& convention, const LanguageModel& model) {
    const BlockReader reader(key, convention, model);
    const std::size_t length = reader.block_length();
    const std::size_t blocks = (off < 0 ? cryptogram.size() + 1 : cryptogram.size() - 1) / length;
    // Before the mistake a block reads as it stands; after it, shifted back.
    std::vector<std::int64_t> before(blocks + 1, 0);
    std::vector<std::int64_t> after(blocks + 1, 0);
    std::vector<std::int64_t> as_is(blocks, 0);
    std::vector<std::int64_t> shifted(blocks, 0);
    for (std::size_t block = 0; block < blocks; ++block) {
        const auto stands = ShiftedBlock(cryptogram, block, length, 0);
        const auto back = ShiftedBlock(cryptogram, block, length, off < 0 ? -1 : +1);
        as_is[block] = stands ? reader.Units(*stands) : std::numeric_limits<std::int32_t>::min();
        shifted[block] = back ? reader.Units(*back) : std::numeric_limits<std::int32_t>::min();
        before[block + 1] = before[block] + as_is[block];
    }
    for (std::size_t block = blocks; block-- > 0;) {
        after[block] = after[block + 1] + shifted[block];
    }
    // The blocks likeliest to hold the mistake, by the others' reading and
    // the better of its own two.
    std::vector<std::size_t> order(blocks);
    for (std::size_t block = 0; block < blocks; ++block) {
        order[block] = block;
    }
    const auto estimate = [&](std::size_t block) {
        return before[block] + after[block + 1] + std::max(as_is[block], shifted[block]);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return estimate(a) > estimate(b); });
    order.resize(std::min(order.size(), kBlocksScanned));
    // The ends of the neighbouring blocks' texts, as context; a backwards
    // message runs the other way through its blocks, and goes without.
    const auto context = [&](std::size_t block, int shift, bool tail) {
        const auto cells = ShiftedBlock(cryptogram, block, length, shift);
        if (!cells || reader.backwards()) {
            return std::u16string();
        }
        const std::u16string text = reader.Text(*cells);
        const std::size_t kept = std::min(text.size(), kContextLength);
        return tail ? text.substr(text.size() - kept) : text.substr(0, kept);
    };
    PlaceScore best;
    for (const std::size_t block : order) {
        const std::u16string left = block > 0 ? context(block - 1, 0, true) : std::u16string();
        const std::u16string right =
            block + 1 < blocks ? context(block + 1, off < 0 ? -1 : +1, false) : std::u16string();
        const PlaceScore scanned = ScanBlock(cryptogram, off, reader, block,
                                             before[block] + after[block + 1], left, right);
        if (scanned.units > best.units) {
            best = scanned;
        }
    }
    return best.place;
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
