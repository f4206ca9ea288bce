#include "grille/mistakes.h"

#include <algorithm>
#include <numeric>

#include "grille/blocks.h"

namespace zilmarin {

namespace {
using Kind = BlockMistake::Kind;

// The board as a person writes it: cell c holds block place board[c].
std::vector<std::uint32_t> BoardOf(const Stencil& stencil, const BlockMistake& mistake) {
    const std::vector<std::uint32_t> order = BlockOrder(stencil);
    const std::size_t pass_length = order.size() / 4;
    std::vector<std::uint32_t> board(order.size());
    const int side = stencil.Side();
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::size_t pass = at / pass_length;
        const std::size_t hole = at % pass_length;
        std::uint32_t cell = order[at];
        if (mistake.kind == Kind::kPassesOutOfOrder) {
            cell = order[static_cast<std::size_t>(mistake.positions[pass]) * pass_length + hole];
        } else if (mistake.kind == Kind::kPassInPreviousOrder &&
                   pass == static_cast<std::size_t>(mistake.pass)) {
            // Written into the previous position's holes in their order, then a
            // quarter turn clockwise carries each letter into this position's.
            const std::size_t previous = (pass + 3) % 4;
            const std::uint32_t written = order[previous * pass_length + hole];
            const CellPosition turned = QuarterTurnedCell(
                {static_cast<int>(written) % side, static_cast<int>(written) / side}, side);
            cell = static_cast<std::uint32_t>(turned.row * side + turned.column);
        }
        board[cell] = static_cast<std::uint32_t>(at);
    }
    return board;
}
}  // namespace

std::vector<std::uint32_t> MistakenSources(const Stencil& stencil, const BlockMistake& mistake) {
    std::vector<std::uint32_t> board = BoardOf(stencil, mistake);
    const auto side = static_cast<std::size_t>(stencil.Side());
    const auto row_start = [&](std::size_t row) {
        return board.begin() + static_cast<std::ptrdiff_t>(row * side);
    };
    const auto row = static_cast<std::size_t>(mistake.row);
    switch (mistake.kind) {
        case Kind::kRowTwice:
            std::copy(row_start(row), row_start(row + 1), row_start(row + 1));
            break;
        case Kind::kRowLeftOut:
            board.erase(row_start(row), row_start(row + 1));
            break;
        case Kind::kNeighboursSwapped:
            std::swap(board[mistake.place], board[mistake.place + 1]);
            break;
        case Kind::kLetterDropped:
            board.erase(board.begin() + static_cast<std::ptrdiff_t>(mistake.place));
            break;
        case Kind::kLetterDoubled:
            board.insert(board.begin() + static_cast<std::ptrdiff_t>(mistake.place),
                         board[mistake.place]);
            break;
        default:
            break;
    }
    return board;
}

std::u16string WriteBlockWith(const Stencil& stencil, std::u16string_view block,
                              const BlockMistake& mistake) {
    std::u16string written;
    for (const std::uint32_t source : MistakenSources(stencil, mistake)) {
        written += block[source];
    }
    return written;
}

std::vector<BlockMistake> WritingMistakes(int size) {
    std::vector<BlockMistake> mistakes;
    std::array<int, 4> positions{0, 1, 2, 3};
    while (std::next_permutation(positions.begin(), positions.end())) {
        mistakes.push_back({Kind::kPassesOutOfOrder, positions});
    }
    for (int pass = 0; pass < 4; ++pass) {
        mistakes.push_back({.kind = Kind::kPassInPreviousOrder, .pass = pass});
    }
    const int side = 2 * size;
    for (int row = 0; row + 1 < side; ++row) {
        mistakes.push_back({.kind = Kind::kRowTwice, .row = row});
    }
    for (int row = 0; row < side; ++row) {
        mistakes.push_back({.kind = Kind::kRowLeftOut, .row = row});
    }
    return mistakes;
}

}  // namespace zilmarin
