#pragma once

#include <cstddef>
#include <string_view>

#include "engine/board.h"

namespace zilmarin {

// A stencil on the board: each cell of the key's digits, row by row, is a hole
// (the board shows through) for "1" and covered otherwise, a cell past the
// key's end included. The one rule by which every front end draws a stencil.
std::u16string_view StencilCellMark(std::u16string_view digits, std::size_t place);

// The whole stencil at once, the board resized to its side (the digits'
// square root, rounded down): how a found or inserted key is shown.
void DrawStencil(Board& board, std::u16string_view digits);

}  // namespace zilmarin
