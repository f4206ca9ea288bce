#include "analysis/language/filler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "grille/marks.h"

namespace zilmarin::analysis {

std::vector<std::int16_t> FillerTolerantTable(const LanguageModel& model) {
    // The chance that the fill draws a character of the class.
    const auto classes = static_cast<std::size_t>(model.class_count());
    std::vector<double> draws(classes);
    for (const char16_t unit : kFillerAlphabet) {
        draws[ClassOf(model.language(), unit)] += 1.0;
    }
    std::vector<std::int16_t> floor(classes, std::numeric_limits<std::int16_t>::min());
    for (std::size_t symbol = 0; symbol < classes; ++symbol) {
        if (draws[symbol] > 0) {
            floor[symbol] = static_cast<std::int16_t>(
                std::lround(std::log(draws[symbol] / static_cast<double>(kFillerAlphabet.size())) *
                            LanguageModel::kUnitsPerNat));
        }
    }
    const std::span<const std::int16_t> table = model.table();
    std::vector<std::int16_t> tolerant(table.begin(), table.end());
    for (std::size_t i = 0; i < tolerant.size(); ++i) {
        tolerant[i] = std::max(tolerant[i], floor[i % classes]);
    }
    return tolerant;
}

bool MayHoldFiller(std::u16string_view cryptogram) {
    const auto digits =
        static_cast<double>(std::count_if(cryptogram.begin(), cryptogram.end(), [](char16_t unit) {
            return unit >= u'0' && unit <= u'9';
        }));
    const double filler_per_digit = static_cast<double>(kFillerAlphabet.size()) / 10.0;
    return digits >= 4 &&
           digits * filler_per_digit >= 0.15 * static_cast<double>(cryptogram.size());
}

std::size_t MessageLength(std::u16string_view text) {
    for (std::size_t length = text.size(); length > 0; --length) {
        if (kFillerAlphabet.find(text[length - 1]) == std::u16string_view::npos) {
            return length;
        }
    }
    return text.size();
}

std::size_t MessageStart(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(kFillerAlphabet);
    return first == std::u16string_view::npos ? 0 : first;
}

std::int64_t FillUnits(std::u16string_view fill) {
    std::int64_t units = 0;
    const auto alphabet = static_cast<double>(kFillerAlphabet.size());
    for (const char16_t unit : fill) {
        const auto draws =
            static_cast<double>(std::count(kFillerAlphabet.begin(), kFillerAlphabet.end(), unit));
        // MessageLength leaves only the fill's own characters here; anything
        // else costs as much as the scale allows.
        units += draws > 0 ? std::llround(std::log(draws / alphabet) * LanguageModel::kUnitsPerNat)
                           : -32000;
    }
    return units;
}

}  // namespace zilmarin::analysis
