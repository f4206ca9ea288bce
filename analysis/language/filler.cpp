#include "analysis/language/filler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/language/alphabet.h"
#include "grille/marks.h"

namespace zilmarin::analysis {

namespace {

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

}  // namespace

double FillPerDigit(std::u16string_view alphabet) {
    const auto digits = std::count_if(alphabet.begin(), alphabet.end(), IsDigit);
    return digits == 0 ? 0.0 : static_cast<double>(alphabet.size()) / static_cast<double>(digits);
}

std::u16string_view ProgramFillAlphabet(std::u16string_view cryptogram) {
    double digits = 0;
    double latin_fill = 0;     // letters the Latin fill writes
    double cyrillic_fill = 0;  // letters the Cyrillic fill writes
    double cyrillic_other = 0;
    for (const char16_t unit : cryptogram) {
        digits += IsDigit(unit) ? 1 : 0;
        latin_fill +=
            kLatinFillerAlphabet.find(unit) != std::u16string_view::npos && !IsDigit(unit) ? 1 : 0;
        if (IsCyrillicLetter(unit)) {
            (kFillerAlphabet.find(unit) != std::u16string_view::npos ? cyrillic_fill
                                                                     : cyrillic_other) += 1;
        }
    }
    // Half the letters each fill would draw beside its digits: a short fill's
    // draws stray that far from their shares only rarely.
    const double latin_expected = digits * (FillPerDigit(kLatinFillerAlphabet) - 1);
    const double cyrillic_expected = digits * (FillPerDigit(kFillerAlphabet) - 1);
    const bool latin_drawn = digits > 0 && latin_fill >= 0.5 * latin_expected;
    const bool cyrillic_drawn =
        cyrillic_fill >= 0.5 * cyrillic_expected && 10 * cyrillic_other < cyrillic_fill;
    return latin_drawn && !cyrillic_drawn ? kLatinFillerAlphabet : kFillerAlphabet;
}

std::vector<std::int16_t> FillerTolerantTable(const LanguageModel& model,
                                              std::u16string_view alphabet) {
    // The chance that the fill draws a character of the class.
    const auto classes = static_cast<std::size_t>(model.class_count());
    std::vector<double> draws(classes);
    for (const char16_t unit : alphabet) {
        draws[ClassOf(model.language(), unit)] += 1.0;
    }
    std::vector<std::int16_t> floor(classes, std::numeric_limits<std::int16_t>::min());
    for (std::size_t symbol = 0; symbol < classes; ++symbol) {
        if (draws[symbol] > 0) {
            floor[symbol] = static_cast<std::int16_t>(
                std::lround(std::log(draws[symbol] / static_cast<double>(alphabet.size())) *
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
        static_cast<double>(std::count_if(cryptogram.begin(), cryptogram.end(), IsDigit));
    const double filler_per_digit = FillPerDigit(ProgramFillAlphabet(cryptogram));
    return digits >= 4 &&
           digits * filler_per_digit >= 0.15 * static_cast<double>(cryptogram.size());
}

std::size_t MessageLength(std::u16string_view text, std::u16string_view alphabet) {
    for (std::size_t length = text.size(); length > 0; --length) {
        if (alphabet.find(text[length - 1]) == std::u16string_view::npos) {
            return length;
        }
    }
    return text.size();
}

std::size_t MessageStart(std::u16string_view text, std::u16string_view alphabet) {
    const std::size_t first = text.find_first_not_of(alphabet);
    return first == std::u16string_view::npos ? 0 : first;
}

std::int64_t FillUnits(std::u16string_view fill, std::u16string_view alphabet) {
    std::int64_t units = 0;
    const auto size = static_cast<double>(alphabet.size());
    for (const char16_t unit : fill) {
        const auto draws = static_cast<double>(std::count(alphabet.begin(), alphabet.end(), unit));
        // MessageLength leaves only the fill's own characters here; anything
        // else costs as much as the scale allows.
        units +=
            draws > 0 ? std::llround(std::log(draws / size) * LanguageModel::kUnitsPerNat) : -32000;
    }
    return units;
}

}  // namespace zilmarin::analysis
