#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grille/stencil.h"

namespace zilmarin {

// A mistake a person makes while writing one block through a turning grille
// (the window's way: even side, clockwise) or copying its board out. Passes,
// positions and rows count from 0; places are the cryptogram's, from 0.
struct BlockMistake {
    enum class Kind {
        kPassesOutOfOrder,     // pass p written into the holes of position positions[p]
        kPassInPreviousOrder,  // pass `pass` written in the order of the previous
                               // position's holes, then turned with its letters
        kRowTwice,             // row `row` copied twice, row `row` + 1 left out
        kRowLeftOut,           // row `row` left out
        kNeighboursSwapped,    // the characters at `place` and `place` + 1 swapped
        kLetterDropped,        // the character at `place` left out
        kLetterDoubled,        // the character at `place` written twice
    };
    Kind kind = Kind::kPassesOutOfOrder;
    std::array<int, 4> positions{0, 1, 2, 3};
    int pass = 0;
    int row = 0;
    std::size_t place = 0;
    friend bool operator==(const BlockMistake&, const BlockMistake&) = default;
};

// Which place of the block each character of the mistaken cryptogram holds:
// the cryptogram is block[source[0]], block[source[1]], …. Its length is the
// block's, less a row or a character left out, plus one written twice. The
// stencil is a turning grille; a mistake's pass, row or place lies in its block.
std::vector<std::uint32_t> MistakenSources(const Stencil& stencil, const BlockMistake& mistake);

// One block of 4N² characters written with the mistake.
std::u16string WriteBlockWith(const Stencil& stencil, std::u16string_view block,
                              const BlockMistake& mistake);

// Every mistake in writing a block of size N that moves whole passes or rows:
// the 23 other orders of the four positions, each pass in the previous
// position's order, each row twice (with the next left out) and each row left
// out. The characters' slips (swapped, dropped, doubled) are not among them:
// an alignment of the two texts finds those.
std::vector<BlockMistake> WritingMistakes(int size);

}  // namespace zilmarin
