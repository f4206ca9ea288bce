#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zilmarin::analysis {

// A grille as the solver holds it: one turn (0 to 3) per orbit, the hole of
// orbit k (the k-th cell of the top left quadrant, row by row) lying on the
// cell that turns[k] quarter turns clockwise take that cell to.

// The cell (row-major) that receives character i of a block; `rotation` quarter
// turns are added to every orbit, which reads the same chunks in another cyclic
// order.
std::vector<int> ReadingOrder(int size, std::span<const std::uint8_t> turns, int rotation = 0);

// Every whole block of the cryptogram read through the grille.
std::u16string DecryptWithTurns(int size, std::span<const std::uint8_t> turns,
                                std::u16string_view cryptogram, int rotation = 0);

// The grille's holes, row by row, 1 for a hole.
std::vector<std::uint8_t> HolesOfTurns(int size, std::span<const std::uint8_t> turns,
                                       int rotation = 0);

// The same grille up to a quarter turn: rotated so that orbit 0 has turn 0.
std::vector<std::uint8_t> CanonicalTurns(std::span<const std::uint8_t> turns);

}  // namespace zilmarin::analysis
