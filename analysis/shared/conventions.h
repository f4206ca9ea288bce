#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grille/convention.h"

namespace zilmarin::analysis {

// The window's convention: an even side of 4 or more (N from 2, as its size
// slider goes) turned clockwise, written forwards. The solver's results for it
// are those of the size-only functions.
bool IsDefaultConvention(const GrilleConvention& convention);

// Every convention whose block length divides `length`, in the order a solver
// that does not know the convention should try them: the even sides first,
// then the odd sides with their centre empty, then with it written last; in
// each, the window's way (clockwise, forwards), then counter-clockwise,
// backwards, both; in each of those, the sides in the solver's own order:
// those up to 6 (quick) from the largest, then the others from the largest.
// Sides 2 and 3 hold four, eight or nine characters, too few to read: they are
// listed only when asked for.
std::vector<GrilleConvention> AutoConventions(std::size_t length, bool small_sides = false);

// The stencil of the turns under a convention, turned `rotation` quarter
// turns in its direction.
Stencil StencilUnder(const GrilleConvention& convention, std::span<const std::uint8_t> turns,
                     int rotation = 0);

// "1" for a hole, "0" for a cell, row by row: KeyText for any side.
std::u16string SquareKeyText(const Stencil& stencil);

// What is known of a clockwise stencil (a bit for each turn of each orbit)
// restated for the convention's turns: a counter-clockwise turn t is the
// clockwise turn −t.
std::vector<std::uint8_t> AllowedTurnsUnder(const GrilleConvention& convention,
                                            std::span<const std::uint8_t> clockwise_allowed);

}  // namespace zilmarin::analysis
