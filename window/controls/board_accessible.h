#pragma once

namespace zilmarin {

class BoardGrid;

// Makes the board a table to assistive technology: its rows and columns, each
// cell's text and whether the stencil covers it, the step's or the user's cell
// as the current one. A screen reader hears each cell the arrow keys move to.
void MakeBoardAccessible(BoardGrid& grid);

}  // namespace zilmarin
