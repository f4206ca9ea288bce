#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zilmarin::analysis {

// A mistake made while the cryptogram was written or copied, found by the
// solver and undone in the text it reads. Places count from 0 in the
// cryptogram as given (the mistaken one), cells row by row in their block.
struct WritingMistake {
    enum class Kind {
        kLetterMissing,        // a character was left out before `place` (and `second_place`)
        kLetterExtra,          // the character at `place` (and `second_place`) is one too many
        kPassesOutOfOrder,     // the passes were written in the positions `positions`
        kPassInPreviousOrder,  // pass `pass` was written in the previous position's order
        kRowTwice,             // row `row` was copied twice and row `row` + 1 left out
        kRowLeftOut,           // row `row` was left out
        kNeighboursSwapped,    // the characters at `place` and `place` + 1 were swapped
    };
    Kind kind = Kind::kLetterMissing;
    int block = 0;          // the block concerned, from 0
    std::size_t place = 0;  // a place in the cryptogram, for the kinds that name one
    int pass = -1;          // 0 to 3, for the kinds that name a pass
    int row = -1;           // from 0, for the kinds that name a row
    std::array<int, 4> positions{0, 1, 2, 3};  // position (0 to 3) each pass was written in
    std::vector<std::size_t> cells;            // the cells concerned, to mark on a board
    std::u16string letter;  // the character concerned: the extra one (kLetterExtra)
    // A second letter missing or extra, after the first: its place as given,
    // its block and its place in that block once the first is mended, the
    // character (kLetterExtra).
    std::optional<std::size_t> second_place;
    int second_block = -1;
    std::size_t second_in_block = 0;
    std::u16string second_letter;
};

}  // namespace zilmarin::analysis
