#pragma once

#include <string>
#include <string_view>

#include "grille/key_forms.h"

namespace zilmarin {

// Keys as other tools write them, one digit for each cell:
// - turns: every cell of the board row by row, the position (1 to 4) of the
//   stencil in which it is open, 0 for the centre of an odd side, which no
//   position opens; the 1s are the stencil's holes as laid;
// - quarters: every cell of the top left quarter (the cells that start the
//   orbits, as Orbit counts them), the quarter that holds the hole of its
//   orbit: 1 top left, 2 top right, 3 bottom right, 4 bottom left.
// Both are runs of the digits 0 to 4 with at least one of 2, 3 and 4 and one
// 0 at most, on one line or as rows of one length.
bool LooksLikeTurnDigits(std::u16string_view text);

// Reads turns or quarters, told apart by the count of digits and by whether
// they make turns of a turning grille (then they are turns); refused when the
// count fits both and the digits come near turns without being turns, as one
// slip would make them (kAmbiguous). Turns tell the way
// the stencil turns as well. Unless `side` is asked, turns have sides from 3
// and quarters from 4, so that a digit or two stays a list of holes. Digits
// of neither count or shape (one run, or a line for each row of the board or
// of the quarter; runs spaced on a line are numbers) are refused as
// kWrongCount: for the caller, a list of hole numbers.
KeyFormReading ReadTurnDigits(std::u16string_view text, int side);

// The stencil in those forms: turns as rows of the board, each ending with
// "\n"; quarters on one line. A cell that no position opens (a stencil that is
// no turning grille) is written 0.
std::u16string TurnsText(const Stencil& stencil, TurnDirection turn);
std::u16string QuartersText(const Stencil& stencil);

}  // namespace zilmarin
