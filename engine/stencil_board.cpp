#include "engine/stencil_board.h"

#include <cmath>

#include "grille/marks.h"

namespace zilmarin {

std::u16string_view StencilCellMark(std::u16string_view digits, std::size_t place) {
    const bool hole = place < digits.size() && digits[place] == u'1';
    return hole ? std::u16string_view{} : kOpaqueMark;
}

void DrawStencil(Board& board, std::u16string_view digits) {
    int side = static_cast<int>(std::sqrt(static_cast<double>(digits.size())));
    while (static_cast<std::size_t>(side + 1) * static_cast<std::size_t>(side + 1) <=
           digits.size()) {
        ++side;
    }
    while (side > 0 &&
           static_cast<std::size_t>(side) * static_cast<std::size_t>(side) > digits.size()) {
        --side;
    }
    board.SetColumnCount(side);
    board.SetRowCount(side);
    std::size_t place = 0;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            board.SetCell(column, row, StencilCellMark(digits, place++));
        }
    }
}

}  // namespace zilmarin
