/*
 * Puts known words to use at each stage of a solve: ruling out words the cryptogram's letters
 * cannot spell, biasing the quadgram scores towards the rest, weighing how much they tell of the
 * key, and checking a text for them. The known start is treated as one more word when letters are
 * counted or scores raised, but is tied to the text's beginning when a text is checked. Nothing is
 * kept between calls.
 */
#include "analysis/shared/cribs.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zilmarin::analysis {

namespace {
// What a window of a crib scores: about a likely quadgram's score, plus as much
// again, so that a stencil that spells the crib outscores its neighbours.
constexpr std::int16_t kCribWindowUnits = 1500;
}  // namespace

std::optional<std::u16string> CribThatCannotFit(std::u16string_view cryptogram,
                                                const Cribs& cribs) {
    std::map<char16_t, std::size_t> available;
    for (const char16_t unit : cryptogram) {
        ++available[unit];
    }
    std::vector<std::u16string> all = cribs.words;
    if (!cribs.start.empty()) {
        all.push_back(cribs.start);
    }
    // Each crib is checked alone against the full counts, so two cribs may share letters, as
    // overlapping words do. The words come before the start, which decides which crib is returned.
    for (const std::u16string& crib : all) {
        std::map<char16_t, std::size_t> needed;
        for (const char16_t unit : crib) {
            ++needed[unit];
        }
        for (const auto& [unit, count] : needed) {
            // A character the cryptogram lacks reads as 0 here, because operator[] inserts a zero
            // count.
            if (available[unit] < count) {
                return crib;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::int16_t> CribTable(const LanguageModel& model, std::span<const std::int16_t> table,
                                    const Cribs& cribs) {
    std::vector<std::int16_t> raised(table.begin(), table.end());
    const auto count = static_cast<std::size_t>(model.class_count());
    std::vector<std::u16string> all = cribs.words;
    if (!cribs.start.empty()) {
        all.push_back(cribs.start);
    }
    for (const std::u16string& crib : all) {
        const std::vector<SymbolClass> classes = ClassesOf(model.language(), crib);
        // A crib of fewer than four classes has no full window and changes nothing.
        for (std::size_t i = 3; i < classes.size(); ++i) {
            // The four classes are the digits of a number in base `count`, the oldest most
            // significant; the table must be laid out the same way.
            const std::size_t index =
                ((classes[i - 3] * count + classes[i - 2]) * count + classes[i - 1]) * count +
                classes[i];
            // A negative entry counts as 0 and becomes 1500. A window met again goes to 2250, not
            // 3000, so repeats level off, and even an entry of 32767 gives 17883, which still fits
            // 16 bits.
            raised[index] =
                static_cast<std::int16_t>(std::max<int>(raised[index], 0) / 2 + kCribWindowUnits);
        }
    }
    return raised;
}

double CribBits(const LanguageModel& model, const Cribs& cribs, std::size_t length) {
    const auto word_bits = [&](std::u16string_view word) {
        double bits = 0;
        for (const SymbolClass symbol : ClassesOf(model.language(), word)) {
            bits -= static_cast<double>(model.shorter()[symbol]) / LanguageModel::kUnitsPerNat /
                    std::log(2.0);
        }
        return bits;
    };
    // The floor of 1 keeps an empty message from giving log2(0), which is minus infinity.
    const double places = std::log2(static_cast<double>(std::max<std::size_t>(1, length)));
    double bits = word_bits(cribs.start);
    for (const std::u16string& word : cribs.words) {
        // With 1024 places, 10 bits are taken off: a word of 14 bits adds 4, and one of 8 adds
        // nothing rather than lowering the total.
        bits += std::max(0.0, word_bits(word) - places);
    }
    return bits;
}

bool HoldsCribs(std::u16string_view text, const Cribs& cribs) {
    return MissingCribs(text, cribs).empty();
}

std::vector<std::u16string> MissingCribs(std::u16string_view text, const Cribs& cribs) {
    std::vector<std::u16string> missing;
    // An empty start passes, since every text begins with it.
    if (!text.starts_with(cribs.start)) {
        missing.push_back(cribs.start);
    }
    for (const std::u16string& word : cribs.words) {
        if (text.find(word) == std::u16string_view::npos) {
            missing.push_back(word);
        }
    }
    return missing;
}

}  // namespace zilmarin::analysis
