/*
 * Lists the ways a cryptogram of a given length may have been written, in trial order, and
 * restates stencil data in the terms of one such way. StencilUnder makes a stencil from turns,
 * SquareKeyText writes a stencil as key text, and AllowedTurnsUnder converts masks of known turns.
 * The functions share no state and leave their inputs unchanged.
 */
#include "analysis/shared/conventions.h"

#include <algorithm>
#include <tuple>

#include "analysis/shared/turns.h"
#include "grille/key_forms.h"

namespace zilmarin::analysis {

namespace {

// Numbers the ways of writing for the sort in AutoConventions: 0 clockwise forwards, 1
// counter-clockwise forwards, 2 clockwise backwards, 3 both.
int Kind(const GrilleConvention& convention) {
    return (convention.turn == TurnDirection::kClockwise ? 0 : 1) + (convention.backwards ? 2 : 0);
}

}  // namespace

bool IsDefaultConvention(const GrilleConvention& convention) {
    return convention.side % 2 == 0 && convention.side >= 4 &&
           convention.turn == TurnDirection::kClockwise && !convention.backwards;
}

std::vector<GrilleConvention> AutoConventions(std::size_t length, bool small_sides) {
    std::vector<GrilleConvention> conventions = ConventionsForLength(length);
    if (!small_sides) {
        std::erase_if(conventions, [](const GrilleConvention& c) { return c.side < 4; });
    }
    // Fields compare from left to right and false sorts before true, so direction outweighs size;
    // within one kind, even sides 4, 6, 8 and 10 come out as 6, 4, 10, 8.
    const auto rank = [](const GrilleConvention& c) {
        return std::tuple(c.side % 2 != 0, c.centre == CentreCell::kLastCharacter, Kind(c),
                          c.side > 6, -c.side);
    };
    std::stable_sort(conventions.begin(), conventions.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return conventions;
}

Stencil StencilUnder(const GrilleConvention& convention, std::span<const std::uint8_t> turns,
                     int rotation) {
    return StencilFromTurns(convention.side, RotatedTurns(turns, rotation), convention.turn);
}

std::u16string SquareKeyText(const Stencil& stencil) {
    return KeyFormText(stencil, KeyLayout::kDigits);
}

std::vector<std::uint8_t> AllowedTurnsUnder(const GrilleConvention& convention,
                                            std::span<const std::uint8_t> clockwise_allowed) {
    std::vector<std::uint8_t> allowed(clockwise_allowed.begin(), clockwise_allowed.end());
    if (convention.turn == TurnDirection::kCounterClockwise) {
        for (std::uint8_t& mask : allowed) {
            std::uint8_t turned = 0;
            for (int turn = 0; turn < 4; ++turn) {
                if ((mask >> turn) & 1) {
                    // Turns 1 and 3 change places and 2 stays; the & 3 brings turn 0's 4 back to
                    // 0. Mask 0b0011 thus becomes 0b1001.
                    turned |= static_cast<std::uint8_t>(1u << ((4 - turn) & 3));
                }
            }
            mask = turned;
        }
    }
    return allowed;
}

}  // namespace zilmarin::analysis
