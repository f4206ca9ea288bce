// Where in a cryptogram a letter was left out or written twice, read through
// a stencil found: every place of the blocks likeliest to hold it; and which
// row of the board was left out: every row.
#include <algorithm>
#include <limits>
#include <optional>

#include "analysis/language/alphabet.h"
#include "analysis/search/letter_mistakes.h"

namespace zilmarin::analysis {

namespace {

// Blocks whose every place is tried for the mistake: the likeliest few.
constexpr std::size_t kBlocksScanned = 2;
// Characters of each neighbouring block read beside a block scanned.
constexpr std::size_t kContextLength = 8;

}  // namespace

// A place is judged by the text around it, not by how the model happens to
// read a mark it seldom met.
SymbolClass LikeliestAt(const LanguageModel& model, const std::vector<SymbolClass>& classes,
                        std::size_t at) {
    SymbolClass best = kSpaceClass;
    std::int64_t best_units = std::numeric_limits<std::int64_t>::min();
    const std::size_t first = at >= 3 ? at - 3 : 0;
    for (int symbol = 0; symbol < model.class_count(); ++symbol) {
        std::int64_t units = 0;
        for (std::size_t start = first; start <= at && start + 3 < classes.size(); ++start) {
            const auto of = [&](std::size_t i) {
                return i == at ? static_cast<SymbolClass>(symbol) : classes[i];
            };
            units += model.Units(of(start), of(start + 1), of(start + 2), of(start + 3));
        }
        if (units > best_units) {
            best_units = units;
            best = static_cast<SymbolClass>(symbol);
        }
    }
    return best;
}

namespace {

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
        for (std::size_t mark = text.find(kMissingLetterInSearch); mark != text.npos;
             mark = text.find(kMissingLetterInSearch, mark + 1)) {
            classes[mark] = LikeliestAt(classes, mark);
        }
        return long_contexts ? model_.LongTextUnits(classes) : model_.ScoreUnits(classes);
    }
    bool backwards() const { return convention_.backwards; }

    SymbolClass LikeliestAt(const std::vector<SymbolClass>& classes, std::size_t at) const {
        return analysis::LikeliestAt(model_, classes, at);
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

MistakePlaces BestMistakePlaces(std::u16string_view cryptogram, int off, MistakePlaces places,
                                std::u16string_view key, const GrilleConvention& convention,
                                const LanguageModel& model) {
    const int one = off < 0 ? -1 : +1;
    if (places.size() < 2) {
        return {BestMistakePlace(cryptogram, one, key, convention, model)};
    }
    // Each place sought in turn, the other mended where it stands: the
    // cryptogram is then one letter off, and read as such.
    for (std::size_t moving = 0; moving < 2; ++moving) {
        const std::size_t kept = places[1 - moving];
        if (one < 0) {
            // The kept mark's cell once the moving one is gone.
            const std::size_t kept_alone = kept - (places[moving] < kept ? 1 : 0);
            const std::u16string partial = Repaired(cryptogram, -1, kept_alone);
            const std::size_t found = BestMistakePlace(partial, -1, key, convention, model);
            places = {found, kept_alone < found ? kept_alone : kept_alone + 1};
        } else {
            const std::u16string partial = Repaired(cryptogram, +1, kept);
            std::size_t found = BestMistakePlace(partial, +1, key, convention, model);
            found += found >= kept ? 1 : 0;
            places = {found, kept};
        }
        std::sort(places.begin(), places.end());
    }
    return places;
}

// A row's lost characters read as nothing: the text is judged by the windows
// of four clear of them, per window, so that a row whose marks fall apart in
// the text (more windows left out) is not preferred for it. A mark read as
// its likeliest letter favours wrong rows, whose letters out of place the
// marks beside them then fit.
MistakePlaces BestRowLeftOut(std::u16string_view cryptogram, std::u16string_view key,
                             const GrilleConvention& convention, const LanguageModel& model) {
    const Stencil stencil = StencilOfKey(key, convention.side);
    const auto side = static_cast<std::size_t>(convention.side);
    const std::size_t rows = (cryptogram.size() + side) / side;
    MistakePlaces best;
    double best_mean = -std::numeric_limits<double>::infinity();
    for (std::size_t row = 0; row < rows; ++row) {
        MistakePlaces places = RowPlaces(row, convention.side);
        const std::u16string text =
            DecryptBlocks(stencil, convention, Repaired(cryptogram, -1, places));
        const std::vector<SymbolClass> classes = ClassesOf(model.language(), text);
        std::int64_t units = 0;
        std::int64_t windows = 0;
        for (std::size_t start = 0; start + 3 < text.size(); ++start) {
            if (text.substr(start, 4).find(kMissingLetterInSearch) != std::u16string::npos) {
                continue;
            }
            units += model.Units(classes[start], classes[start + 1], classes[start + 2],
                                 classes[start + 3]);
            ++windows;
        }
        const double mean =
            windows > 0 ? static_cast<double>(units) / static_cast<double>(windows) : best_mean;
        if (mean > best_mean) {
            best_mean = mean;
            best = std::move(places);
        }
    }
    return best;
}

}  // namespace zilmarin::analysis
