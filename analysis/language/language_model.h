#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"
#include "analysis/language/long_contexts.h"
#include "analysis/language/model_problem.h"
#include "analysis/language/word_filter.h"

namespace zilmarin::analysis {

// How texts of the language score, measured on text the model was not built
// from: the mean score per character of 100-character pieces, and the spread of
// those means, for the text as it is and for the same pieces shuffled.
struct ModelCalibration {
    double language_mean = 0;
    double language_spread = 0;
    double shuffled_mean = 0;
    double shuffled_spread = 0;
};

// Character quadgram log-probabilities: log P(d | a b c) in nats for every four
// symbol classes, stored as whole units of 1/kUnitsPerNat nat so that sums are
// exact and the search's choices do not depend on rounding. Beside them the
// shorter orders, for the first characters of a text, and the sparse longer
// contexts (long_contexts.h).
//
// A model read from a file holds the file's bytes and reads its tables in
// place; copies share the tables.
class LanguageModel {
public:
    static constexpr int kOrder = 4;
    static constexpr int kUnitsPerNat = 1000;

    LanguageModel() = default;
    // `shorter` holds the unigram, bigram and trigram units, in this order
    // (C + C² + C³ entries).
    LanguageModel(Language language, Writing writing, std::vector<std::int16_t> table,
                  std::vector<std::int16_t> shorter, LongContextTables long_contexts,
                  ModelCalibration calibration, std::uint64_t corpus_characters);

    Language language() const { return language_; }
    // Letters only: the model knows no word spaces, and a text without them is
    // no sign of fill.
    Writing writing() const { return writing_; }
    int class_count() const { return class_count_; }
    const ModelCalibration& calibration() const { return calibration_; }
    std::uint64_t corpus_characters() const { return corpus_characters_; }
    // The quadgram table, index ((a * C + b) * C + c) * C + d for C classes.
    std::span<const std::int16_t> table() const { return table_; }
    std::span<const std::int16_t> shorter() const { return shorter_; }
    std::size_t long_context_entries() const;
    // The words of the language's spelling dictionary (none for a model of
    // letters only, whose words cannot be told apart).
    const WordFilterView& words() const { return words_; }
    void SetWords(BuiltWordFilter words);

    std::int16_t Units(SymbolClass a, SymbolClass b, SymbolClass c, SymbolClass d) const {
        const std::size_t count = static_cast<std::size_t>(class_count_);
        return table_[((a * count + b) * count + c) * count + d];
    }

    // Sum of the units of every window of four in the classes.
    std::int64_t ScoreUnits(std::span<const SymbolClass> classes) const;
    // The log-probability of the whole text, every character in the longest
    // context the model knows (up to kLongOrder - 1 symbols), for choosing
    // among a few candidates: slower than ScoreUnits.
    std::int64_t LongTextUnits(std::span<const SymbolClass> classes) const;
    // Its running sums: entry k is LongTextUnits of the first k classes, so
    // that every prefix of a text is rated in one pass.
    std::vector<std::int64_t> LongTextPrefixUnits(std::span<const SymbolClass> classes) const;
    // The mean log-probability per scored character, in nats (0 for a text of
    // fewer than four characters).
    double ScorePerCharacter(std::u16string_view text) const;
    double ScorePerCharacter(std::span<const SymbolClass> classes) const;

    // The binary file: made by the build's model tool, read at run time. It
    // ends with a checksum of its bytes; a file that does not match it, or
    // whose tables are no probabilities, is refused.
    std::string FileBytes() const;
    static bool Read(const std::filesystem::path& path, LanguageModel* model, ModelError* error);

private:
    struct LongOrderView {
        std::span<const std::uint64_t> keys;
        std::span<const std::int16_t> units;
        std::span<const std::uint64_t> context_keys;
        std::span<const std::int16_t> backoff_units;
    };

    // Why the tables cannot be a language's, or nullptr: a context whose
    // probabilities do not sum to one (a table of zeros gives every text a
    // probability of one), longer contexts out of order, a calibration that
    // the tables do not give.
    const char* TablesFault() const;
    // The units of the last of the n symbols given the others.
    std::int64_t ConditionalUnits(const SymbolClass* symbols, int n) const;

    Language language_ = Language::kRussian;
    Writing writing_ = Writing::kProse;
    int class_count_ = 0;
    std::shared_ptr<const void> storage_;  // owns what the spans show
    std::shared_ptr<const std::vector<std::uint64_t>> built_words_;
    WordFilterView words_;
    std::span<const std::int16_t> table_;
    std::span<const std::int16_t> shorter_;
    std::vector<LongOrderView> long_orders_;
    ModelCalibration calibration_;
    std::uint64_t corpus_characters_ = 0;
};

}  // namespace zilmarin::analysis
