/*
 * Builds catalogue phrases with their values for a grille's rule and for the refusals that depend
 * on that rule. Both functions only pick phrases and fill in numbers, so the wording itself stays
 * in the catalogue.
 */
#include "common/rule_words.h"

namespace zilmarin {

PhraseLine ConventionLine(const GrilleConvention& convention) {
    PhraseLine line{Phrase::kConvention, {static_cast<long long>(convention.side)}};
    line.values.emplace_back(convention.turn == TurnDirection::kClockwise
                                 ? Phrase::kTurnClockwise
                                 : Phrase::kTurnCounterClockwise);
    // An absent part is filled with kNothing, not left out, so the line carries four values in a
    // fixed order.
    line.values.emplace_back(convention.backwards ? Phrase::kWrittenBackwards : Phrase::kNothing);
    Phrase centre = Phrase::kNothing;
    // Only an odd side has a centre cell: 9 % 2 is 1 and names it, 8 % 2 is 0 and leaves kNothing.
    if (convention.side % 2 == 1) {
        centre =
            convention.centre == CentreCell::kEmpty ? Phrase::kCentreEmpty : Phrase::kCentreLetter;
    }
    line.values.emplace_back(centre);
    return line;
}

std::optional<PhraseLine> RuleRefusalLine(InputRefusal refusal, std::size_t key_length,
                                          std::size_t cryptogram_length, const GrilleRule& rule,
                                          int size) {
    switch (refusal) {
        case InputRefusal::kKeyNotSquare:
            return PhraseLine{Phrase::kRefuseKeyNotSquare, {static_cast<long long>(key_length)}};
        case InputRefusal::kCryptogramNotWholeBlocks: {
            // The side comes from the key's length here; `size` serves only the odd-side refusal.
            const int side = SquareKeySide(key_length);
            return PhraseLine{
                Phrase::kRefuseNotWholeBlocks,
                {static_cast<long long>(cryptogram_length), static_cast<long long>(side),
                 static_cast<long long>(BlockLength(rule.OnSide(side)))}};
        }
        case InputRefusal::kOddSideTooLarge:
            return PhraseLine{Phrase::kRefuseOddSideTooLarge,
                              {static_cast<long long>(rule.SideFor(size))}};
        default:
            return std::nullopt;
    }
}

}  // namespace zilmarin
