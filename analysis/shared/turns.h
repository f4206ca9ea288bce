#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "grille/stencil.h"

namespace zilmarin::analysis {

// A grille as the solver holds it: one turn (0 to 3) per orbit, the hole of
// orbit k lying on the OrbitCells place turns[k] (StencilFromTurns). A
// rotation of r adds r to every turn: the same stencil turned r quarter turns
// clockwise, whose four passes read the same chunks in another cyclic order.
std::vector<std::uint8_t> RotatedTurns(std::span<const std::uint8_t> turns, int rotation);

// The same grille up to a quarter turn: rotated so that orbit 0 has turn 0.
std::vector<std::uint8_t> CanonicalTurns(std::span<const std::uint8_t> turns);

Stencil StencilOfTurns(int size, std::span<const std::uint8_t> turns, int rotation = 0);

// The turns of a turning grille (one hole in each orbit); all 0 for any other
// stencil.
std::vector<std::uint8_t> TurnsOfStencil(const Stencil& stencil);

}  // namespace zilmarin::analysis
