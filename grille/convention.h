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

enum class TurnDirection : std::uint8_t { kClockwise, kCounterClockwise };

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

// A stencil of side × side cells, any side from 2 to 30: which cells are
// holes, row by row. The even sides are the window's Stencil of size side / 2.
struct SquareStencil {
    int side = 0;
    std::vector<std::uint8_t> holes;  // side² entries, 1 for a hole

    std::size_t CellCount() const { return holes.size(); }
    bool IsHole(CellPosition cell) const {
        return holes[static_cast<std::size_t>(cell.row) * side + cell.column] != 0;
    }
    friend bool operator==(const SquareStencil&, const SquareStencil&) = default;
};

SquareStencil SquareOf(const Stencil& stencil);
// The window's stencil of the same holes: only an even side has one.
std::optional<Stencil> EvenStencilOf(const SquareStencil& stencil);

// Orbits of the quarter turn on a board of `side`: ⌊side²/4⌋ of them, each of
// four cells; the centre of an odd side is in none.
int OrbitCount(int side);
// Holes of a turning grille: one for each orbit.
inline int HoleCount(int side) {
    return OrbitCount(side);
}

// Orbit k starts at the k-th cell, row by row, of the top left ⌊side/2⌋ rows
// by ⌈side/2⌉ columns; then come the cells where one, two and three quarter
// turns in `turn` take it. For an even side turned clockwise these are
// OrbitCells(k, side / 2).
std::array<CellPosition, 4> Orbit(int side, int orbit,
                                  TurnDirection turn = TurnDirection::kClockwise);

// Where a quarter turn in `turn` takes a cell of a board of `side`.
CellPosition TurnedCell(CellPosition cell, int side, TurnDirection turn);

bool HasCentre(int side);

// Characters of one block under a convention: side², less the centre of an odd
// side when it is left empty.
std::size_t BlockLength(const GrilleConvention& convention);

// The stencil with the hole of orbit k at its turns[k]-th cell (0 to 3) of
// Orbit(side, k, turn); turns has OrbitCount(side) entries.
SquareStencil SquareStencilFromTurns(int side, std::span<const std::uint8_t> turns,
                                     TurnDirection turn = TurnDirection::kClockwise);

// The turn of each orbit's hole (its place in Orbit(side, k, turn)), when every
// orbit has exactly one.
std::optional<std::vector<std::uint8_t>> TurnsOf(const SquareStencil& stencil,
                                                 TurnDirection turn = TurnDirection::kClockwise);

// A new random stencil of any side. An even side is drawn exactly as the
// window draws it (RandomStencil); an odd side takes one uniform turn per
// orbit, so that every turning grille of that side is as likely.
SquareStencil RandomSquareStencil(int side, RandomSource& random);

// The first orbit that does not hold exactly one hole, as FindOrbitFault.
std::optional<OrbitFault> FindOrbitFault(const SquareStencil& stencil);

// Where each character of a block goes as it is written: position i of the
// block is written into (and read back from) place order[i] of the
// cryptogram's block. The stencil lies in its four positions in turn, each a
// quarter turn in the convention's direction from the one before, and the open
// cells of each are taken row by row; then the centre, when it takes a
// character. With an empty centre the cryptogram's places skip it. A
// backwards message has the same order: it is the text written that is
// reversed. A stencil that is no turning grille gives four places for each
// hole, as BlockOrder(Stencil) does.
std::vector<std::uint32_t> BlockOrder(const SquareStencil& stencil,
                                      const GrilleConvention& convention);

// Characters of a whole number of blocks (one at least) that hold `length`.
std::size_t FilledLength(std::size_t length, const GrilleConvention& convention);

// Moves the fill that follows a message of `message_length` characters to
// where the convention reads it: before the message of a backwards one, in
// reading order; otherwise it stays after it.
void PlaceFill(std::u16string& prepared, std::size_t message_length,
               const GrilleConvention& convention);

// A text ready for writing under a convention, in reading order: spaces
// marked, then filled up from the filler alphabet to a whole number of blocks
// (one block at least), the fill placed by PlaceFill. For the window's
// convention exactly PrepareText(text, side / 2, random).
// `alphabet` as FillToLength's.
std::u16string PrepareText(std::u16string text, const GrilleConvention& convention,
                           RandomSource& random, std::u16string_view alphabet = {});

// A whole text written and read under a convention: a backwards message is
// reversed before its blocks are written, and after they are read; each block
// as EncryptBlocks and DecryptBlocks with the convention's BlockOrder.
std::u16string EncryptBlocks(const SquareStencil& stencil, const GrilleConvention& convention,
                             std::u16string_view prepared);
std::u16string DecryptBlocks(const SquareStencil& stencil, const GrilleConvention& convention,
                             std::u16string_view cryptogram);
// The same in the text's own storage (EncryptBlocksInPlace), for long texts;
// false, the text as it was, when the stencil is no turning grille or the text
// no whole number of blocks.
bool EncryptInPlace(const SquareStencil& stencil, const GrilleConvention& convention,
                    std::u16string& text);
bool DecryptInPlace(const SquareStencil& stencil, const GrilleConvention& convention,
                    std::u16string& text);

// Every convention (sides 2 to 30, both turns, forwards and backwards, both
// centres of an odd side) whose block length divides `length`, for a solver
// that does not know how a cryptogram was made.
std::vector<GrilleConvention> ConventionsForLength(std::size_t length);

}  // namespace zilmarin
