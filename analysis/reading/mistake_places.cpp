/*
 * Translates between cells of the board and places of a block, and turns a stencil into orders in
 * which a cryptogram can be read. PlacesOf cuts one block order into the chunks of the four
 * positions, ChunksInOrder joins them in a chosen sequence, and ReadInOrder applies the result
 * block by block. Cells number the whole board, while places leave out a centre that takes no
 * character, so the two numberings differ past the centre.
 */
#include "analysis/reading/mistake_places.h"

namespace zilmarin::analysis::reading {

namespace {

std::size_t CentreCellIndex(int side) {
    return static_cast<std::size_t>(side / 2) * side + side / 2;
}

bool SkipsCentre(const GrilleConvention& convention) {
    return HasCentre(convention.side) && convention.centre == CentreCell::kEmpty;
}

// A skipped centre must not be passed, as it would get the place of the cell after it. On a board
// of side 5 the centre is cell 12, and cell 13 has place 12.
std::uint32_t PlaceOfCell(std::size_t cell, const GrilleConvention& convention) {
    const bool skip = SkipsCentre(convention) && cell > CentreCellIndex(convention.side);
    return static_cast<std::uint32_t>(skip ? cell - 1 : cell);
}

}  // namespace

StencilPlaces PlacesOf(const Stencil& stencil, const GrilleConvention& convention,
                       std::size_t cryptogram_length) {
    StencilPlaces places;
    places.convention = convention;
    places.block_length = BlockLength(convention);
    // Characters after the last whole block are not counted.
    places.blocks = cryptogram_length / places.block_length;
    const std::vector<std::uint32_t> order = BlockOrder(stencil, convention);
    const auto holes = static_cast<std::size_t>(HoleCount(convention.side));
    for (std::size_t position = 0; position < 4; ++position) {
        const auto first = order.begin() + static_cast<std::ptrdiff_t>(position * holes);
        places.positions[position].assign(first, first + static_cast<std::ptrdiff_t>(holes));
    }
    // An entry past the four chunks is the centre: side 5 has 6 holes, so 25 entries instead of 24
    // mean that it is filled.
    if (order.size() > 4 * holes) {
        places.centre = order.back();
    }
    return places;
}

// The positions must name each of 0 to 3 once for the order to hold every place once. The centre
// stays last however the chunks are arranged.
std::vector<std::uint32_t> ChunksInOrder(const StencilPlaces& places,
                                         const std::array<int, 4>& chunk_positions) {
    std::vector<std::uint32_t> order;
    order.reserve(places.block_length);
    for (const int position : chunk_positions) {
        const std::vector<std::uint32_t>& chunk =
            places.positions[static_cast<std::size_t>(position)];
        order.insert(order.end(), chunk.begin(), chunk.end());
    }
    if (places.centre) {
        order.push_back(*places.centre);
    }
    return order;
}

BlockOrders FaultlessOrders(const StencilPlaces& places, int rotation) {
    std::array<int, 4> positions{};
    for (int k = 0; k < 4; ++k) {
        positions[static_cast<std::size_t>(k)] = (k + rotation) & 3;
    }
    return BlockOrders(places.blocks, ChunksInOrder(places, positions));
}

std::size_t CellOfPlace(std::uint32_t place, const GrilleConvention& convention) {
    // Equality counts here, unlike in PlaceOfCell, because the centre's number belongs to the next
    // cell: place 12 at side 5 is cell 13.
    const bool skip = SkipsCentre(convention) && place >= CentreCellIndex(convention.side);
    return skip ? place + 1 : place;
}

std::uint32_t TurnedPlace(std::uint32_t place, const GrilleConvention& convention) {
    const int side = convention.side;
    // The turn needs a row and column, so the place goes through its cell and back. At side 5 with
    // an empty centre, place 12 is column 3, row 2; a clockwise turn takes it to column 2, row 3,
    // which is cell 17 and place 16.
    const std::size_t cell = CellOfPlace(place, convention);
    const CellPosition turned = TurnedCell(
        {static_cast<int>(cell % side), static_cast<int>(cell / side)}, side, convention.turn);
    return PlaceOfCell(static_cast<std::size_t>(turned.row) * side + turned.column, convention);
}

std::vector<std::uint32_t> RowPlaces(int row, const GrilleConvention& convention) {
    std::vector<std::uint32_t> places;
    const int side = convention.side;
    for (int column = 0; column < side; ++column) {
        const std::size_t cell = static_cast<std::size_t>(row) * side + column;
        if (SkipsCentre(convention) && cell == CentreCellIndex(side)) {
            continue;
        }
        places.push_back(PlaceOfCell(cell, convention));
    }
    return places;
}

std::u16string ReadInOrder(std::u16string_view cryptogram, const BlockOrders& orders,
                           std::size_t block_length) {
    std::u16string text;
    text.reserve(cryptogram.size());
    for (std::size_t block = 0; block < orders.size(); ++block) {
        for (const std::uint32_t place : orders[block]) {
            // Orders hold places within a block, so the block's start is added. The cryptogram
            // must reach the end of the last block ordered.
            text += cryptogram[block * block_length + place];
        }
    }
    return text;
}

OrderChoice ReadAsItStands(const LanguageModel& model, std::u16string_view cryptogram,
                           const std::optional<PaddingModel>& padding, std::size_t block_length,
                           std::u16string text) {
    return ChooseReading(model, cryptogram, padding ? &*padding : nullptr, block_length,
                         [&](int rotation) -> std::optional<std::u16string> {
                             if (rotation != 0) {
                                 return std::nullopt;
                             }
                             // The text is moved out, so it can be handed over only once.
                             return std::move(text);
                         });
}

Stencil TurnedStencil(const Stencil& stencil, TurnDirection turn, int rotation) {
    std::optional<std::vector<std::uint8_t>> turns = TurnsOf(stencil, turn);
    // Without a turn for each orbit there is nothing to rotate, and the stencil comes back
    // unchanged.
    if (!turns) {
        return stencil;
    }
    for (std::uint8_t& t : *turns) {
        // Turns wrap at 4: turn 3 rotated by 2 becomes 1.
        t = static_cast<std::uint8_t>((t + rotation) & 3);
    }
    return StencilFromTurns(stencil.side, *turns, turn);
}

}  // namespace zilmarin::analysis::reading
