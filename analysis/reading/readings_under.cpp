/*
 * Chooses the turn of a found stencil and measures how much of the key a cryptogram leaves open,
 * under whichever grille convention is given. The default convention has its own path to
 * ChooseOrder; for the others each turn is decrypted and handed to ChooseReading. The open key
 * bits in turn give the shortest message that is unique.
 */
#include "analysis/reading/readings_under.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/language/filler.h"
#include "analysis/shared/conventions.h"
#include "grille/key_forms.h"

namespace zilmarin::analysis {

OrderChoice ChooseOrderUnder(const LanguageModel& model, const GrilleConvention& convention,
                             std::span<const std::uint8_t> turns, std::u16string_view cryptogram,
                             const PaddingModel* padding,
                             std::span<const std::uint8_t> allowed_turns) {
    if (IsDefaultConvention(convention)) {
        return ChooseOrder(model, convention.side / 2, turns, cryptogram, padding, allowed_turns);
    }
    return ChooseReading(
        model, cryptogram, padding, BlockLength(convention),
        [&](int rotation) -> std::optional<std::u16string> {
            // A turn that contradicts what is known of the key offers no text, so it cannot be
            // chosen.
            if (!KeepsKnownTurns(turns, rotation, allowed_turns)) {
                return std::nullopt;
            }
            return DecryptBlocks(StencilUnder(convention, turns, rotation), convention, cryptogram);
        },
        convention.backwards);
}

double OpenKeyBits(Language language, const GrilleConvention& convention,
                   std::u16string_view cryptogram) {
    const std::size_t block = BlockLength(convention);
    const int side = convention.side;
    if (cryptogram.size() < block) {
        return 0;
    }
    const std::u16string_view last = cryptogram.substr(cryptogram.size() - block);
    // Row by row, without an empty centre.
    const std::size_t centre = HasCentre(side) && block < static_cast<std::size_t>(side) * side
                                   ? static_cast<std::size_t>(side / 2) * side + side / 2
                                   : std::numeric_limits<std::size_t>::max();
    const SymbolClass other = OtherClass(language);
    double bits = 0;
    for (int orbit = 0; orbit < OrbitCount(side); ++orbit) {
        int open = 0;
        for (const CellPosition cell : Orbit(side, orbit, convention.turn)) {
            std::size_t at = static_cast<std::size_t>(cell.row) * side + cell.column;
            // Cells past an empty centre move down by one to match the block: at side 5, cell 13
            // is character 12.
            at -= at > centre ? 1 : 0;
            open += ClassOf(language, last[at]) != other ? 1 : 0;
        }
        // An orbit with no open cell counts as one choice, or 0 bits, which keeps the logarithm
        // from zero.
        bits += std::log2(std::max(1, open));
    }
    // Two bits less divides the count of stencils by 4, the number of turns one has. At side 6,
    // nine orbits with four open cells each give 18 - 2 = 16 bits.
    return std::max(0.0, bits - 2);
}

std::size_t ShortestUniqueMessageUnder(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::u16string_view cryptogram) {
    return ShortestUniqueMessageFor(model, OpenKeyBits(model.language(), convention, cryptogram));
}

}  // namespace zilmarin::analysis
