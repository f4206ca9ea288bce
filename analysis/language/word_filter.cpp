/*
 * Hashes words, held as runs of symbol classes, into a Bloom filter's bits, and looks up the words
 * of a text in such a filter. Building and lookup share the same hashing, so a change to it makes
 * filters already stored in model files answer wrongly. Dictionary lines are split into words,
 * which the builder turns into bits; the scoring and judging functions cut a text at its
 * non-letters and look up each run of suitable length. They take a filter without words as absent
 * and give nothing or zero for it.
 */
#include "analysis/language/word_filter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zilmarin::analysis {

namespace {

// Spreads every input bit over the whole word. BitOf reads only the high 32 bits, so without this
// words with similar hashes would crowd onto the same probes.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct WordHashes {
    std::uint64_t first;
    std::uint64_t step;
};

// FNV-1a over the classes, then two mixes of it: the probes are first + i·step
// (double hashing), the same on every platform.
WordHashes HashesOf(std::span<const SymbolClass> word) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const SymbolClass symbol : word) {
        hash = (hash ^ symbol) * 0x100000001B3ULL;
    }
    // The second mix starts from a changed hash, so the step does not simply repeat the first
    // value. Setting its lowest bit keeps it from being zero, which would put all the probes on
    // one bit.
    return {Mix(hash), Mix(hash ^ 0x9E3779B97F4A7C15ULL) | 1};
}

// A probe's bit among `bit_count` (at most kMostFilterBits), by the high half of
// a product rather than a remainder, so that the count need not be a power of
// two.
std::uint64_t BitOf(std::uint64_t hash, std::uint64_t bit_count) {
    // With a high half of 2^31 and 640 bits this gives 320. The result stays below bit_count, and
    // the product fits 64 bits as long as bit_count is at most 2^32.
    return ((hash >> 32) * bit_count) >> 32;
}

}  // namespace

bool WordFilterView::Contains(std::span<const SymbolClass> word) const {
    // The two are checked apart because a view can claim words and hold no bits; BitOf would then
    // give 0 and the lookup would read past the empty span.
    if (empty() || bits.empty()) {
        return false;
    }
    const WordHashes hashes = HashesOf(word);
    for (std::uint32_t i = 0; i < probes; ++i) {
        const std::uint64_t bit = BitOf(hashes.first + i * hashes.step, bit_count());
        // One unset bit proves that the word was never added. All bits set only makes it likely,
        // since other words may have set them.
        if ((bits[bit / 64] >> (bit % 64) & 1) == 0) {
            return false;
        }
    }
    return true;
}

BuiltWordFilter BuildWordFilter(std::vector<std::vector<SymbolClass>> words) {
    std::sort(words.begin(), words.end());
    // Duplicates must go before the count is taken: word_count sizes the filter here and gives the
    // expected share of set bits in WordFilterFault.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    BuiltWordFilter filter;
    if (words.empty()) {
        return filter;
    }
    filter.word_count = words.size();
    // Rounded up to whole 64-bit words: 7 words need 70 bits and get 128. The rounded count must
    // be the one probed, since Contains derives its count from the size of the bits.
    const std::uint64_t bit_count = (words.size() * kFilterBitsPerWord + 63) / 64 * 64;
    filter.bits.assign(bit_count / 64, 0);
    for (const std::vector<SymbolClass>& word : words) {
        const WordHashes hashes = HashesOf(word);
        for (std::uint32_t i = 0; i < kFilterProbes; ++i) {
            const std::uint64_t bit = BitOf(hashes.first + i * hashes.step, bit_count);
            filter.bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    return filter;
}

void AddDictionaryWords(Language language, std::u16string_view lines,
                        std::vector<std::vector<SymbolClass>>* words) {
    const int letters = LetterCount(language);
    std::vector<SymbolClass> word;
    bool flags = false;  // after a "/", up to the line's end
    const auto finish = [&] {
        if (word.size() >= kShortestFilterWord && word.size() <= kLongestFilterWord) {
            words->push_back(word);
        }
        word.clear();
    };
    for (const char16_t unit : lines) {
        if (unit == u'\n') {
            flags = false;
        } else if (unit == u'/') {
            // The slash itself also ends the word before it. From "walks/SG" only "walks" is
            // taken.
            flags = true;
        }
        const SymbolClass symbol = ClassOf(language, unit);
        if (!flags && symbol != kSpaceClass && symbol <= letters) {
            word.push_back(symbol);
        } else {
            finish();
        }
    }
    // The last word may have no line end after it to close it.
    finish();
}

std::int64_t KnownWordUnits(const WordFilterView& filter, Language language,
                            std::span<const SymbolClass> classes) {
    if (filter.empty()) {
        return 0;
    }
    const auto letters = static_cast<SymbolClass>(LetterCount(language));
    const auto is_letter = [&](SymbolClass symbol) {
        return symbol != kSpaceClass && symbol <= letters;
    };
    std::int64_t units = 0;
    std::size_t start = 0;  // of the run of letters that ends at i
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (is_letter(classes[i])) {
            continue;
        }
        const std::size_t length = i - start;
        // A run starting at 0 has no non-letter before it, and a run reaching the end never gets
        // here. The lower length limit also keeps length - 3 from wrapping below zero: a known
        // word of 5 letters adds 2 × 750 = 1500.
        if (start > 0 && length >= kShortestFilterWord && length <= kLongestFilterWord &&
            filter.Contains(classes.subspan(start, length))) {
            units += kKnownWordUnitsPerLetter * static_cast<std::int64_t>(length - 3);
        }
        start = i + 1;
    }
    return units;
}

namespace {

// The letters of a message's judged words (as KnownWordShare judges them), and
// how many letters and words of them the filter knows.
struct JudgedWords {
    std::size_t letters = 0;
    std::size_t known_letters = 0;
    std::size_t words = 0;
    std::size_t known_words = 0;
};

// Unlike KnownWordUnits, this counts a word at the very start, since a message begins there. A run
// still open at the end is left out, as it may be cut short.
JudgedWords JudgeWords(const WordFilterView& filter, Language language,
                       std::span<const SymbolClass> message) {
    const auto letters = static_cast<SymbolClass>(LetterCount(language));
    JudgedWords judged;
    std::size_t start = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != kSpaceClass && message[i] <= letters) {
            continue;
        }
        const std::size_t length = i - start;
        if (length >= kShortestFilterWord && length <= kLongestFilterWord) {
            const bool known = filter.Contains(message.subspan(start, length));
            judged.letters += length;
            judged.known_letters += known ? length : 0;
            ++judged.words;
            judged.known_words += known ? 1 : 0;
        }
        start = i + 1;
    }
    return judged;
}

}  // namespace

std::optional<double> KnownWordShare(const WordFilterView& filter, Language language,
                                     std::span<const SymbolClass> message) {
    if (filter.empty()) {
        return std::nullopt;
    }
    const JudgedWords judged = JudgeWords(filter, language, message);
    // The share is weighed by letters, not words: a known word of 8 letters beside an unknown one
    // of 4 just reaches the 12 needed and gives 8/12, about 0.67.
    if (judged.letters < kFewestJudgedLetters) {
        return std::nullopt;
    }
    return static_cast<double>(judged.known_letters) / static_cast<double>(judged.letters);
}

// No least number of letters is asked for here, so a message without judged words gives 0, not
// nothing.
std::optional<std::size_t> UnknownWordCount(const WordFilterView& filter, Language language,
                                            std::span<const SymbolClass> message) {
    if (filter.empty()) {
        return std::nullopt;
    }
    const JudgedWords judged = JudgeWords(filter, language, message);
    return judged.words - judged.known_words;
}

const char* WordFilterFault(const WordFilterView& filter) {
    if (filter.empty()) {
        // Neither words nor bits is a model without a dictionary, which is valid.
        return filter.bits.empty() ? nullptr : "word filter without words";
    }
    // Zero probes would make Contains accept every word, and more bits than the limit would
    // overflow the product in BitOf.
    if (filter.probes == 0 || filter.probes > 16 || filter.bits.empty() ||
        filter.bit_count() > kMostFilterBits) {
        return "word filter of no use";
    }
    std::uint64_t set = 0;
    for (const std::uint64_t word : filter.bits) {
        set += static_cast<std::uint64_t>(std::popcount(word));
    }
    // n words of k probes each leave a bit unset with chance e^(−kn/m).
    const double bits = static_cast<double>(filter.bit_count());
    // With 7 probes and 10 bits a word this is 1 − e^(−0.7), about 0.50. For a million bits the
    // tolerance below is about 0.054, so a filter of all ones is refused.
    const double expected = 1 - std::exp(-static_cast<double>(filter.probes) *
                                         static_cast<double>(filter.word_count) / bits);
    // Within four standard deviations of a small filter's share, and 5 % of a
    // large one's.
    if (std::abs(static_cast<double>(set) / bits - expected) > 0.05 + 4 / std::sqrt(bits)) {
        return "word filter's bits do not match its words";
    }
    return nullptr;
}

}  // namespace zilmarin::analysis
