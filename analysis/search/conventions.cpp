#include "analysis/search/conventions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "analysis/language/filler.h"
#include "analysis/search/turns.h"
#include "grille/key_forms.h"

namespace zilmarin::analysis {

namespace {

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
            at -= at > centre ? 1 : 0;
            open += ClassOf(language, last[at]) != other ? 1 : 0;
        }
        bits += std::log2(std::max(1, open));
    }
    return std::max(0.0, bits - 2);
}

std::size_t ShortestUniqueMessageUnder(const LanguageModel& model,
                                       const GrilleConvention& convention,
                                       std::u16string_view cryptogram) {
    return ShortestUniqueMessageFor(model, OpenKeyBits(model.language(), convention, cryptogram));
}

AnnealingPlan PlanUnder(const GrilleConvention& convention, int blocks) {
    if (convention.side % 2 == 0) {
        return DefaultPlan(convention.side / 2, blocks);
    }
    AnnealingPlan plan = DefaultPlan(1, blocks);
    plan.moves *= OrbitCount(convention.side);
    return plan;
}

std::vector<std::uint8_t> AllowedTurnsUnder(const GrilleConvention& convention,
                                            std::span<const std::uint8_t> clockwise_allowed) {
    std::vector<std::uint8_t> allowed(clockwise_allowed.begin(), clockwise_allowed.end());
    if (convention.turn == TurnDirection::kCounterClockwise) {
        for (std::uint8_t& mask : allowed) {
            std::uint8_t turned = 0;
            for (int turn = 0; turn < 4; ++turn) {
                if ((mask >> turn) & 1) {
                    turned |= static_cast<std::uint8_t>(1u << ((4 - turn) & 3));
                }
            }
            mask = turned;
        }
    }
    return allowed;
}

}  // namespace zilmarin::analysis
