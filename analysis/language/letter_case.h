#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/language/alphabet.h"

namespace zilmarin::analysis {

// A typed message keeps its capitals, which the language models fold away: it
// begins with one, one follows the end of a sentence, and one rarely stands
// inside a word. Scored beside the model, case tells a message's first word
// from letters shuffled in front of it, and a message from fill that has no
// capitals of its own.
//
// Each character is read as one byte, its cell: what kind of character it is
// (a letter, a space, the end of a sentence, any other mark) and its case.
class LetterCaseModel {
public:
    // Nothing when the cryptogram's letters are all of one case (letters-only
    // texts are written in capitals) or are mostly capitals: case then tells
    // nothing.
    static std::optional<LetterCaseModel> For(Language language, std::u16string_view cryptogram);

    static std::uint8_t CellOf(char16_t unit);
    static bool IsCapital(char16_t unit);
    static std::vector<std::uint8_t> CellsOf(std::u16string_view text);

    // log P(the case of `current` | the two characters before it), in model
    // units; zero for a character without case.
    std::int16_t Units(std::uint8_t before_previous, std::uint8_t previous,
                       std::uint8_t current) const {
        return units_[static_cast<std::size_t>(((before_previous & 3) * 4 + (previous & 3)) * 4 +
                                               (current >> 2))];
    }
    // The same for the first character of a message.
    std::int16_t StartUnits(std::uint8_t current) const {
        return start_units_[static_cast<std::size_t>(current >> 2)];
    }
    // The case units of a message read from its first character.
    std::int64_t MessageUnits(std::u16string_view message) const;

private:
    std::array<std::int16_t, 64> units_{};
    std::array<std::int16_t, 4> start_units_{};
};

// The Russian models read "ё" as "е", as most texts write it; a text that writes
// it has it for 1.4 % of the two (counted on the models' own texts), so a
// message that reads the same either way is likelier with its "е" than its "ё".
// The log-share of the exact letter within its class, in model units: for "е"
// and "ё" (either case) under Russian, zero for any other.
std::int16_t WithinClassUnits(Language language, char16_t unit);

}  // namespace zilmarin::analysis
