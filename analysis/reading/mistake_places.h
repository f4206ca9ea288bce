#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/padding.h"
#include "analysis/reading/certainty.h"
#include "grille/convention.h"

// The places of a block that a found stencil reads, for reading a cryptogram
// around a mistake in writing it: each reading is an order of the block's
// places, the text the cryptogram's characters taken in that order.
namespace zilmarin::analysis::reading {

// An order of places for each block of a cryptogram.
using BlockOrders = std::vector<std::vector<std::uint32_t>>;

struct StencilPlaces {
    GrilleConvention convention;
    std::size_t block_length = 0;
    std::size_t blocks = 0;
    // The places each position of the stencil reads, row by row: position j
    // is the stencil turned j quarter turns in the convention's direction.
    std::array<std::vector<std::uint32_t>, 4> positions;
    // The centre's place, when it takes the block's last character.
    std::optional<std::uint32_t> centre;
};
StencilPlaces PlacesOf(const Stencil& stencil, const GrilleConvention& convention,
                       std::size_t cryptogram_length);

// A block's places with the chunks in `chunk_positions` (the position each
// chunk of the text was read from), then the centre's.
std::vector<std::uint32_t> ChunksInOrder(const StencilPlaces& places,
                                         const std::array<int, 4>& chunk_positions);
// The faultless order of a stencil turned `rotation` times, for every block.
BlockOrders FaultlessOrders(const StencilPlaces& places, int rotation);

// The place a place's cell goes to in a quarter turn of the convention.
std::uint32_t TurnedPlace(std::uint32_t place, const GrilleConvention& convention);
// The cell (row by row over the whole board) of a place of a block.
std::size_t CellOfPlace(std::uint32_t place, const GrilleConvention& convention);
// The places of a row of the board, left to right (the centre's left out
// when it takes no character).
std::vector<std::uint32_t> RowPlaces(int row, const GrilleConvention& convention);

std::u16string ReadInOrder(std::u16string_view cryptogram, const BlockOrders& orders,
                           std::size_t block_length);

// How a text reads as it stands: its message found among its fill as the
// faultless reading's is.
OrderChoice ReadAsItStands(const LanguageModel& model, std::u16string_view cryptogram,
                           const std::optional<PaddingModel>& padding, std::size_t block_length,
                           std::u16string text);

// The stencil turned `rotation` quarter turns in its convention's direction.
Stencil TurnedStencil(const Stencil& stencil, TurnDirection turn, int rotation);

}  // namespace zilmarin::analysis::reading
