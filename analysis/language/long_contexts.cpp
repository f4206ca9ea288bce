#include "analysis/language/long_contexts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zilmarin::analysis {

namespace {

struct ContextStatistics {
    std::uint64_t total = 0;
    std::uint64_t types = 0;
};

using Counts = std::unordered_map<std::uint64_t, std::uint64_t>;

std::int16_t ToUnits(double probability) {
    return static_cast<std::int16_t>(
        std::clamp(std::round(std::log(probability) * 1000.0), -32000.0, 0.0));
}

}  // namespace

LongContextTables BuildLongContexts(std::span<const SymbolClass> training, int class_count,
                                    std::span<const double> quadgram_probability) {
    const auto c = static_cast<std::uint64_t>(class_count);
    const int orders = kLongOrder - kFirstLongOrder + 1;
    std::vector<Counts> counts(static_cast<std::size_t>(orders));
    std::vector<std::unordered_map<std::uint64_t, ContextStatistics>> contexts(
        static_cast<std::size_t>(orders));
    std::vector<std::uint64_t> powers(kLongOrder + 1, 1);
    for (int i = 1; i <= kLongOrder; ++i) {
        powers[static_cast<std::size_t>(i)] = powers[static_cast<std::size_t>(i - 1)] * c;
    }

    for (std::size_t end = 0; end < training.size(); ++end) {
        std::uint64_t key = 0;
        for (int n = 1; n <= kLongOrder && static_cast<std::size_t>(n) <= end + 1; ++n) {
            key += training[end + 1 - static_cast<std::size_t>(n)] *
                   powers[static_cast<std::size_t>(n - 1)];
            if (n >= kFirstLongOrder) {
                ++counts[static_cast<std::size_t>(n - kFirstLongOrder)][key];
            }
        }
    }
    for (int n = kFirstLongOrder; n <= kLongOrder; ++n) {
        auto& statistics = contexts[static_cast<std::size_t>(n - kFirstLongOrder)];
        for (const auto& [key, count] : counts[static_cast<std::size_t>(n - kFirstLongOrder)]) {
            ContextStatistics& context = statistics[key / c];
            context.total += count;
            ++context.types;
        }
    }

    // The interpolated probability of the n-gram `key`, from all counts.
    const auto probability = [&](auto&& self, int n, std::uint64_t key) -> double {
        if (n == 4) {
            return quadgram_probability[key];
        }
        const double lower = self(self, n - 1, key % powers[static_cast<std::size_t>(n - 1)]);
        const auto& statistics = contexts[static_cast<std::size_t>(n - kFirstLongOrder)];
        const auto context = statistics.find(key / c);
        if (context == statistics.end()) {
            return lower;
        }
        const Counts& order_counts = counts[static_cast<std::size_t>(n - kFirstLongOrder)];
        const auto seen = order_counts.find(key);
        const double count = seen == order_counts.end() ? 0.0 : static_cast<double>(seen->second);
        const double types = static_cast<double>(context->second.types);
        return (count + types * lower) / (static_cast<double>(context->second.total) + types);
    };

    LongContextTables tables;
    for (int n = kFirstLongOrder; n <= kLongOrder; ++n) {
        LongContextOrder order;
        std::vector<std::pair<std::uint64_t, std::int16_t>> kept;
        for (const auto& [key, count] : counts[static_cast<std::size_t>(n - kFirstLongOrder)]) {
            if (count >= 2) {
                kept.emplace_back(key, ToUnits(probability(probability, n, key)));
            }
        }
        std::sort(kept.begin(), kept.end());
        for (const auto& [key, units] : kept) {
            order.keys.push_back(key);
            order.units.push_back(units);
        }
        std::vector<std::pair<std::uint64_t, std::int16_t>> backoffs;
        for (const auto& [key, context] : contexts[static_cast<std::size_t>(n - kFirstLongOrder)]) {
            if (context.total >= 2) {
                const double types = static_cast<double>(context.types);
                backoffs.emplace_back(
                    key, ToUnits(types / (static_cast<double>(context.total) + types)));
            }
        }
        std::sort(backoffs.begin(), backoffs.end());
        for (const auto& [key, units] : backoffs) {
            order.context_keys.push_back(key);
            order.backoff_units.push_back(units);
        }
        tables.orders.push_back(std::move(order));
    }
    return tables;
}

}  // namespace zilmarin::analysis
