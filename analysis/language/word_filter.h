#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"

namespace zilmarin::analysis {

// What words a language has, as a set of their symbol classes (case folded as
// the model folds it): the forms of its spelling dictionary, every affix
// expanded. A Bloom filter rather than the words themselves: the Russian
// dictionary's 1.2 million forms take 1.5 MB at 10 bits a form, the page
// downloads them, and a word wrongly taken for known (about 1 in 120; at 8
// bits, 1 in 45 made «дурнолдчаника» a word) costs only a small bonus or a
// little of a misreading's doubt.
//
// The bits are a view: a model read from its file holds them in the file's
// bytes.
struct WordFilterView {
    std::span<const std::uint64_t> bits;  // bit_count() bits, whole 64-bit words
    std::uint64_t word_count = 0;
    std::uint32_t probes = 0;

    bool empty() const { return word_count == 0; }
    std::uint64_t bit_count() const { return bits.size() * 64; }
    bool Contains(std::span<const SymbolClass> word) const;
};

// Words shorter than this are left out: the n-grams know them well already.
inline constexpr std::size_t kShortestFilterWord = 4;
inline constexpr std::size_t kLongestFilterWord = 24;
inline constexpr std::uint32_t kFilterProbes = 7;
inline constexpr std::uint64_t kFilterBitsPerWord = 10;
inline constexpr std::uint64_t kMostFilterBits = std::uint64_t{1} << 32;

// The filter's bits for these words (each a run of letter classes), distinct
// or not; kFilterBitsPerWord bits a distinct word, kFilterProbes probes.
struct BuiltWordFilter {
    std::vector<std::uint64_t> bits;
    std::uint64_t word_count = 0;
};
BuiltWordFilter BuildWordFilter(std::vector<std::vector<SymbolClass>> words);

// The words of a dictionary's lines (the expanded forms, one or more a line;
// what follows a "/" is the dictionary's flags): every run of the language's
// letters of kShortestFilterWord to kLongestFilterWord letters.
void AddDictionaryWords(Language language, std::u16string_view lines,
                        std::vector<std::vector<SymbolClass>>* words);

// What the words of a text that the filter knows add to its reading's score, in
// model units: kKnownWordUnitsPerLetter for each letter of a known word beyond
// the third. A word counts when non-letters stand on both its sides within the
// classes, so that a word cut by the text's end (or a message's) gains nothing.
inline constexpr std::int64_t kKnownWordUnitsPerLetter = 750;
std::int64_t KnownWordUnits(const WordFilterView& filter, Language language,
                            std::span<const SymbolClass> classes);

// The share of the letters of a message's words (of kShortestFilterWord to
// kLongestFilterWord letters, a non-letter or the message's start before each
// and a non-letter after it) that make words the filter knows; nothing when
// such words hold fewer than kFewestJudgedLetters letters, or the filter is
// empty.
inline constexpr std::size_t kFewestJudgedLetters = 12;
std::optional<double> KnownWordShare(const WordFilterView& filter, Language language,
                                     std::span<const SymbolClass> message);

// How many of those words the filter does not know; nothing when the filter is
// empty.
std::optional<std::size_t> UnknownWordCount(const WordFilterView& filter, Language language,
                                            std::span<const SymbolClass> message);

// Why the bits cannot be this many words' filter, or nullptr: too few probes or
// too many, or a share of set bits far from what that many words set (a filter
// of all ones would take every text for words).
const char* WordFilterFault(const WordFilterView& filter);

}  // namespace zilmarin::analysis
