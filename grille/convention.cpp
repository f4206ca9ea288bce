#include "grille/convention.h"

#include <algorithm>

#include "grille/blocks.h"

namespace zilmarin {

namespace {
std::size_t CellIndex(CellPosition cell, int side) {
    return static_cast<std::size_t>(cell.row) * side + cell.column;
}

CellPosition Centre(int side) {
    return {side / 2, side / 2};
}

TurnDirection Opposite(TurnDirection turn) {
    return turn == TurnDirection::kClockwise ? TurnDirection::kCounterClockwise
                                             : TurnDirection::kClockwise;
}
}  // namespace

SquareStencil SquareOf(const Stencil& stencil) {
    return {stencil.Side(), stencil.holes};
}

std::optional<Stencil> EvenStencilOf(const SquareStencil& stencil) {
    if (stencil.side % 2 != 0) {
        return std::nullopt;
    }
    return Stencil{stencil.side / 2, stencil.holes};
}

int OrbitCount(int side) {
    return side * side / 4;
}

bool HasCentre(int side) {
    return side % 2 != 0;
}

CellPosition TurnedCell(CellPosition cell, int side, TurnDirection turn) {
    return turn == TurnDirection::kClockwise ? QuarterTurnedCell(cell, side)
                                             : CellPosition{cell.row, side - 1 - cell.column};
}

std::array<CellPosition, 4> Orbit(int side, int orbit, TurnDirection turn) {
    // The top left ⌊side/2⌋ × ⌈side/2⌉ cells and their three turns tile the
    // board but for the centre of an odd side.
    const int width = side - side / 2;
    std::array<CellPosition, 4> cells{};
    cells[0] = {orbit % width, orbit / width};
    for (int step = 1; step < 4; ++step) {
        cells[step] = TurnedCell(cells[step - 1], side, turn);
    }
    return cells;
}

std::size_t BlockLength(const GrilleConvention& convention) {
    const auto cells = static_cast<std::size_t>(convention.side) * convention.side;
    return HasCentre(convention.side) && convention.centre == CentreCell::kEmpty ? cells - 1
                                                                                 : cells;
}

SquareStencil SquareStencilFromTurns(int side, std::span<const std::uint8_t> turns,
                                     TurnDirection turn) {
    SquareStencil stencil{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side)};
    const int orbits = std::min(static_cast<int>(turns.size()), OrbitCount(side));
    for (int orbit = 0; orbit < orbits; ++orbit) {
        stencil.holes[CellIndex(Orbit(side, orbit, turn)[turns[orbit] & 3], side)] = 1;
    }
    return stencil;
}

std::optional<std::vector<std::uint8_t>> TurnsOf(const SquareStencil& stencil, TurnDirection turn) {
    std::vector<std::uint8_t> turns;
    for (int orbit = 0; orbit < OrbitCount(stencil.side); ++orbit) {
        const auto cells = Orbit(stencil.side, orbit, turn);
        int holes = 0;
        for (std::uint8_t place = 0; place < 4; ++place) {
            if (stencil.IsHole(cells[place])) {
                ++holes;
                turns.push_back(place);
            }
        }
        if (holes != 1) {
            return std::nullopt;
        }
    }
    return turns;
}

SquareStencil RandomSquareStencil(int side, RandomSource& random) {
    if (side % 2 == 0) {
        return SquareOf(RandomStencil(side / 2, random));
    }
    std::vector<std::uint8_t> turns(static_cast<std::size_t>(OrbitCount(side)));
    for (std::uint8_t& turn : turns) {
        turn = static_cast<std::uint8_t>(random.Uniform(4));
    }
    return SquareStencilFromTurns(side, turns);
}

std::optional<OrbitFault> FindOrbitFault(const SquareStencil& stencil) {
    for (int orbit = 0; orbit < OrbitCount(stencil.side); ++orbit) {
        const auto cells = Orbit(stencil.side, orbit);
        const auto holes = std::count_if(cells.begin(), cells.end(),
                                         [&](CellPosition cell) { return stencil.IsHole(cell); });
        if (holes != 1) {
            return OrbitFault{orbit, static_cast<int>(holes), cells};
        }
    }
    // The centre lies under the stencil in every position: a hole there would
    // be written through four times.
    if (HasCentre(stencil.side) && stencil.IsHole(Centre(stencil.side))) {
        const CellPosition centre = Centre(stencil.side);
        return OrbitFault{-1, 1, {centre, centre, centre, centre}};
    }
    return std::nullopt;
}

std::vector<std::uint32_t> BlockOrder(const SquareStencil& stencil,
                                      const GrilleConvention& convention) {
    const int side = stencil.side;
    const bool odd = HasCentre(side);
    const std::size_t centre = CellIndex(Centre(side), side);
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

std::u16string EncryptBlocks(const SquareStencil& stencil, const GrilleConvention& convention,
                             std::u16string_view prepared) {
    if (!convention.backwards) {
        return EncryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), prepared);
    }
    const std::u16string written(prepared.rbegin(), prepared.rend());
    return EncryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), written);
}

std::u16string DecryptBlocks(const SquareStencil& stencil, const GrilleConvention& convention,
                             std::u16string_view cryptogram) {
    std::u16string text =
        DecryptBlocks(BlockOrder(stencil, convention), BlockLength(convention), cryptogram);
    if (convention.backwards) {
        std::reverse(text.begin(), text.end());
    }
    return text;
}

bool EncryptInPlace(const SquareStencil& stencil, const GrilleConvention& convention,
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

bool DecryptInPlace(const SquareStencil& stencil, const GrilleConvention& convention,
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
