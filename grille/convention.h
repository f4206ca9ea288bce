#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grille/geometry.h"
#include "grille/random_source.h"
#include "grille/stencil.h"

namespace zilmarin {

inline constexpr int kMinGrilleSide = 2;
inline constexpr int kMaxGrilleSide = 30;

// What becomes of the centre cell of an odd side, which no turn of the stencil
// uncovers.
enum class CentreCell : std::uint8_t {
    kEmpty,          // left out: the cryptogram is the board read row by row without it
    kLastCharacter,  // written once, after the four turns, with the block's last character
};

// How a stencil is used: the board's side, the way it turns, whether the
// message is written from its end, and the centre of an odd side. The default
// is the window's grille: clockwise, forwards.
//
// A backwards message is reversed as a whole, then cut into blocks and its
// last block filled, as a message was written backwards on paper before it
// went through the grille: read back, the fill comes first and the message
// ends the text.
struct GrilleConvention {
    int side = 4;
    TurnDirection turn = TurnDirection::kClockwise;
    bool backwards = false;
    CentreCell centre = CentreCell::kEmpty;  // odd sides only
    friend bool operator==(const GrilleConvention&, const GrilleConvention&) = default;
};

// The convention a board of size N plays, less its side: 2N, or 2N + 1 for an
// odd side with its centre. The default is the window's grille.
struct GrilleRule {
    TurnDirection turn = TurnDirection::kClockwise;
    bool backwards = false;
    bool odd_side = false;
    CentreCell centre = CentreCell::kEmpty;  // with odd_side only
    friend bool operator==(const GrilleRule&, const GrilleRule&) = default;

    bool IsWindows() const { return *this == GrilleRule{}; }
    int SideFor(int size) const { return odd_side ? 2 * size + 1 : 2 * size; }
    GrilleConvention ForSize(int size) const {
        return {SideFor(size), turn, backwards, odd_side ? centre : CentreCell::kEmpty};
    }
    // The rule on a board of `side`, as a key of that side sets it: odd or even
    // by the side, the centre only for an odd one.
    GrilleConvention OnSide(int side) const {
        return {side, turn, backwards, side % 2 != 0 ? centre : CentreCell::kEmpty};
    }
};
// The rule of a convention: its side's N is side / 2, rounded down.
inline GrilleRule RuleOf(const GrilleConvention& convention) {
    const bool odd = convention.side % 2 != 0;
    return {convention.turn, convention.backwards, odd,
            odd ? convention.centre : CentreCell::kEmpty};
}

// Holes of a turning grille: one for each orbit.
inline int HoleCount(int side) {
    return OrbitCount(side);
}

// Characters of one block under a convention: side², less the centre of an odd
// side when it is left empty.
constexpr std::size_t BlockLength(const GrilleConvention& convention) {
    const auto cells = static_cast<std::size_t>(convention.side) * convention.side;
    return HasCentre(convention.side) && convention.centre == CentreCell::kEmpty ? cells - 1
                                                                                 : cells;
}

// Where each character of a block goes as it is written: position i of the
// block is written into (and read back from) place order[i] of the
// cryptogram's block. The stencil lies in its four positions in turn, each a
// quarter turn in the convention's direction from the one before, and the open
// cells of each are taken row by row; then the centre, when it takes a
// character. With an empty centre the cryptogram's places skip it. A
// backwards message has the same order: it is the text written that is
// reversed. A stencil that is no turning grille gives four places for each
// hole.
std::vector<std::uint32_t> BlockOrder(const Stencil& stencil, const GrilleConvention& convention);
// The order under the window's rule on the stencil's side: for the window's
// grille, a permutation of the 4N² cells, each position a quarter turn
// clockwise from the one before.
std::vector<std::uint32_t> BlockOrder(const Stencil& stencil);

// Characters of a whole number of blocks (one at least) that hold `length`.
std::size_t FilledLength(std::size_t length, const GrilleConvention& convention);

// Moves the fill that follows a message of `message_length` characters to
// where the convention reads it: before the message of a backwards one, in
// reading order; otherwise it stays after it.
void PlaceFill(std::u16string& prepared, std::size_t message_length,
               const GrilleConvention& convention);

// A text ready for writing under a convention, in reading order: spaces
// marked, then filled up from the filler alphabet to a whole number of blocks
// (one block at least), the fill placed by PlaceFill. The window's
// PrepareText(text, size, random) is this under its own rule.
// `alphabet` as FillToLength's.
std::u16string PrepareText(std::u16string text, const GrilleConvention& convention,
                           RandomSource& random, std::u16string_view alphabet = {});

// A whole text written and read under a convention: a backwards message is
// reversed before its blocks are written, and after they are read; each block
// as EncryptBlocks and DecryptBlocks with the convention's BlockOrder.
std::u16string EncryptBlocks(const Stencil& stencil, const GrilleConvention& convention,
                             std::u16string_view prepared);
std::u16string DecryptBlocks(const Stencil& stencil, const GrilleConvention& convention,
                             std::u16string_view cryptogram);
// The same in the text's own storage (EncryptBlocksInPlace), for long texts;
// false, the text as it was, when the stencil is no turning grille or the text
// no whole number of blocks.
bool EncryptInPlace(const Stencil& stencil, const GrilleConvention& convention,
                    std::u16string& text);
bool DecryptInPlace(const Stencil& stencil, const GrilleConvention& convention,
                    std::u16string& text);

// Every convention (sides 2 to 30, both turns, forwards and backwards, both
// centres of an odd side) whose block length divides `length`, for a solver
// that does not know how a cryptogram was made.
std::vector<GrilleConvention> ConventionsForLength(std::size_t length);

}  // namespace zilmarin
