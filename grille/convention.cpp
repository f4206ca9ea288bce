#include "grille/convention.h"

#include <algorithm>

#include "grille/blocks.h"

namespace zilmarin {

std::vector<std::uint32_t> BlockOrder(const Stencil& stencil) {
    return BlockOrder(stencil, GrilleRule{}.OnSide(stencil.side));
}

std::vector<std::uint32_t> BlockOrder(const Stencil& stencil, const GrilleConvention& convention) {
    const int side = stencil.side;
    const bool odd = HasCentre(side);
    const std::size_t centre = CellIndex(CentreOf(side), side);
    const bool skip_centre = odd && convention.centre == CentreCell::kEmpty;
    const auto place = [&](std::size_t cell) {
        return static_cast<std::uint32_t>(skip_centre && cell > centre ? cell - 1 : cell);
    };
    const TurnDirection back = Opposite(convention.turn);
    std::vector<std::uint32_t> order;
    order.reserve(BlockLength(convention));
    // The stencil turned p times covers cell x exactly when the stencil as laid
    // covers x turned back p times.
    for (int position = 0; position < 4; ++position) {
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const CellPosition cell{column, row};
                if (odd && CellIndex(cell, side) == centre) {
                    continue;
                }
                CellPosition laid = cell;
                for (int turn = 0; turn < position; ++turn) {
                    laid = TurnedCell(laid, side, back);
                }
                if (stencil.IsHole(laid)) {
                    order.push_back(place(CellIndex(cell, side)));
                }
            }
        }
    }
    if (odd && convention.centre == CentreCell::kLastCharacter) {
        order.push_back(static_cast<std::uint32_t>(centre));
    }
    return order;
}

std::size_t FilledLength(std::size_t length, const GrilleConvention& convention) {
    const std::size_t block = BlockLength(convention);
    return std::max<std::size_t>(1, (length + block - 1) / block) * block;
}

void PlaceFill(std::u16string& prepared, std::size_t message_length,
               const GrilleConvention& convention) {
    if (convention.backwards && message_length < prepared.size()) {
        std::rotate(prepared.begin(),
                    prepared.begin() + static_cast<std::ptrdiff_t>(message_length), prepared.end());
    }
}

std::u16string PrepareText(std::u16string text, const GrilleConvention& convention,
                           RandomSource& random, std::u16string_view alphabet) {
    const std::size_t message_length = text.size();
    std::u16string prepared = MarkSpaces(std::move(text));
    const std::size_t length = FilledLength(message_length, convention);
    prepared.reserve(length);
    FillToLength(prepared, length, random, alphabet);
    PlaceFill(prepared, message_length, convention);
    return prepared;
}

std::u16string EncryptBlocks(const Stencil& stencil, const GrilleConvention& convention,
                             std::u16string_view prepared) {
    if (!convention.backwards) {
        return EncryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), prepared);
    }
    const std::u16string written(prepared.rbegin(), prepared.rend());
    return EncryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), written);
}

std::u16string DecryptBlocks(const Stencil& stencil, const GrilleConvention& convention,
                             std::u16string_view cryptogram) {
    std::u16string text =
        DecryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), cryptogram);
    if (convention.backwards) {
        std::reverse(text.begin(), text.end());
    }
    return text;
}

bool EncryptInPlace(const Stencil& stencil, const GrilleConvention& convention,
                    std::u16string& text) {
    if (convention.backwards) {
        std::reverse(text.begin(), text.end());
    }
    const bool written =
        EncryptBlocksInPlace(BlockOrder(stencil, convention), BlockLength(convention), text);
    if (!written && convention.backwards) {
        std::reverse(text.begin(), text.end());
    }
    return written;
}

bool DecryptInPlace(const Stencil& stencil, const GrilleConvention& convention,
                    std::u16string& text) {
    const bool read =
        DecryptBlocksInPlace(BlockOrder(stencil, convention), BlockLength(convention), text);
    if (read && convention.backwards) {
        std::reverse(text.begin(), text.end());
    }
    return read;
}

std::vector<GrilleConvention> ConventionsForLength(std::size_t length) {
    std::vector<GrilleConvention> conventions;
    if (length == 0) {
        return conventions;
    }
    for (int side = kMinGrilleSide; side <= kMaxGrilleSide; ++side) {
        for (const TurnDirection turn :
             {TurnDirection::kClockwise, TurnDirection::kCounterClockwise}) {
            for (const bool backwards : {false, true}) {
                for (const CentreCell centre : {CentreCell::kEmpty, CentreCell::kLastCharacter}) {
                    if (!HasCentre(side) && centre != CentreCell::kEmpty) {
                        continue;
                    }
                    const GrilleConvention convention{side, turn, backwards, centre};
                    if (length % BlockLength(convention) == 0) {
                        conventions.push_back(convention);
                    }
                }
            }
        }
    }
    return conventions;
}

}  // namespace zilmarin
