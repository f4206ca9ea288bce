#include "analysis/language/language_model.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zilmarin::analysis {

namespace {

struct OwnedTables {
    std::vector<std::int16_t> table;
    std::vector<std::int16_t> shorter;
    LongContextTables long_contexts;
};

}  // namespace

LanguageModel::LanguageModel(Language language, Writing writing, std::vector<std::int16_t> table,
                             std::vector<std::int16_t> shorter, LongContextTables long_contexts,
                             ModelCalibration calibration, std::uint64_t corpus_characters)
    : language_(language),
      writing_(writing),
      class_count_(ClassCount(language)),
      calibration_(calibration),
      corpus_characters_(corpus_characters) {
    auto owned = std::make_shared<OwnedTables>(
        OwnedTables{std::move(table), std::move(shorter), std::move(long_contexts)});
    table_ = owned->table;
    shorter_ = owned->shorter;
    for (const LongContextOrder& order : owned->long_contexts.orders) {
        long_orders_.push_back({order.keys, order.units, order.context_keys, order.backoff_units});
    }
    storage_ = std::move(owned);
}

void LanguageModel::SetWords(BuiltWordFilter words) {
    auto bits = std::make_shared<const std::vector<std::uint64_t>>(std::move(words.bits));
    words_ = {*bits, words.word_count, words.word_count != 0 ? kFilterProbes : 0};
    built_words_ = std::move(bits);
}

std::size_t LanguageModel::long_context_entries() const {
    std::size_t entries = 0;
    for (const LongOrderView& order : long_orders_) {
        entries += order.keys.size() + order.context_keys.size();
    }
    return entries;
}

std::int64_t LanguageModel::ScoreUnits(std::span<const SymbolClass> classes) const {
    std::int64_t sum = 0;
    for (std::size_t i = 3; i < classes.size(); ++i) {
        sum += Units(classes[i - 3], classes[i - 2], classes[i - 1], classes[i]);
    }
    return sum;
}

std::int64_t LanguageModel::ConditionalUnits(const SymbolClass* symbols, int n) const {
    const std::size_t c = static_cast<std::size_t>(class_count_);
    switch (n) {
        case 1:
            return shorter_[symbols[0]];
        case 2:
            return shorter_[c + symbols[0] * c + symbols[1]];
        case 3:
            return shorter_[c + c * c + (symbols[0] * c + symbols[1]) * c + symbols[2]];
        case 4:
            return Units(symbols[0], symbols[1], symbols[2], symbols[3]);
        default:
            break;
    }
    const std::int64_t lower = ConditionalUnits(symbols + 1, n - 1);
    const auto index = static_cast<std::size_t>(n - kFirstLongOrder);
    if (index >= long_orders_.size()) {
        return lower;
    }
    const LongOrderView& order = long_orders_[index];
    std::uint64_t key = 0;
    for (int i = 0; i < n; ++i) {
        key = key * c + symbols[i];
    }
    const auto seen = std::lower_bound(order.keys.begin(), order.keys.end(), key);
    if (seen != order.keys.end() && *seen == key) {
        return order.units[static_cast<std::size_t>(seen - order.keys.begin())];
    }
    const std::uint64_t context_key = key / c;
    const auto context =
        std::lower_bound(order.context_keys.begin(), order.context_keys.end(), context_key);
    if (context != order.context_keys.end() && *context == context_key) {
        return lower +
               order.backoff_units[static_cast<std::size_t>(context - order.context_keys.begin())];
    }
    return lower;
}

std::int64_t LanguageModel::LongTextUnits(std::span<const SymbolClass> classes) const {
    std::int64_t sum = 0;
    for (std::size_t end = 0; end < classes.size(); ++end) {
        const int n = static_cast<int>(std::min<std::size_t>(end + 1, kLongOrder));
        sum += ConditionalUnits(&classes[end + 1 - static_cast<std::size_t>(n)], n);
    }
    return sum;
}

std::vector<std::int64_t> LanguageModel::LongTextPrefixUnits(
    std::span<const SymbolClass> classes) const {
    std::vector<std::int64_t> sums(classes.size() + 1, 0);
    for (std::size_t end = 0; end < classes.size(); ++end) {
        const int n = static_cast<int>(std::min<std::size_t>(end + 1, kLongOrder));
        sums[end + 1] =
            sums[end] + ConditionalUnits(&classes[end + 1 - static_cast<std::size_t>(n)], n);
    }
    return sums;
}

double LanguageModel::ScorePerCharacter(std::span<const SymbolClass> classes) const {
    if (classes.size() < kOrder) {
        return 0;
    }
    const double windows = static_cast<double>(classes.size() - (kOrder - 1));
    return static_cast<double>(ScoreUnits(classes)) / kUnitsPerNat / windows;
}

double LanguageModel::ScorePerCharacter(std::u16string_view text) const {
    const std::vector<SymbolClass> classes = ClassesOf(language_, text);
    return ScorePerCharacter(classes);
}

}  // namespace zilmarin::analysis
