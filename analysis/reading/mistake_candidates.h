#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/reading/mistake_places.h"
#include "analysis/shared/writing_mistake.h"

// The readings of a found stencil around each mistake of writing: one
// candidate for each mistake that could have been made, to be rated by how
// its text reads.
namespace zilmarin::analysis::reading {

struct MistakeCandidate {
    WritingMistake mistake;
    BlockOrders orders;
    int key_rotation = 0;  // the found stencil turned this many times is the key named
    // Places of the text whose characters the mistake lost.
    std::vector<std::size_t> lost;
};

// The faultless readings: the stencil in each of its four turns, and, when
// the other turn is a grille of its own, its four.
std::vector<BlockOrders> FaultlessReadings(const StencilPlaces& places, bool other_turn_allowed);

// A block's passes written in other positions than their own: every order of
// the four that no faultless reading gives, in one block, the other blocks
// read in the faultless order of `rotation` (only one block: any rotation).
std::vector<MistakeCandidate> PassesOutOfOrder(const StencilPlaces& places, int rotation,
                                               bool other_turn_allowed);

// A pass (the second to the fourth) written through the stencil still in the
// previous position, in that position's order, then turned with its letters.
std::vector<MistakeCandidate> PassesInPreviousOrder(const StencilPlaces& places, int rotation);

// Two neighbouring characters of the cryptogram swapped.
std::vector<MistakeCandidate> NeighboursSwapped(const StencilPlaces& places, int rotation,
                                                std::u16string_view cryptogram);

// A row of the board copied twice, the next left out: two rows alike,
// character for character (of three different characters at least, so that
// a row of one fill letter is no sign).
std::optional<MistakeCandidate> RowTwice(const StencilPlaces& places, int rotation,
                                         std::u16string_view cryptogram);

}  // namespace zilmarin::analysis::reading
