#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "grille/convention.h"

namespace zilmarin {

// The ways a key is written down, told apart by their shape:
// - digits: "1" for a hole and "0" for a covered cell, row by row, on one line
//   or as a grid (white space anywhere), side² of them, as the window writes;
// - a drawing: one line for each row, "#", "X" or "○" for a hole and ".", "O"
//   or "█" for a covered cell (or the two the other way round, when that gives
//   the side's count of holes);
// - positions: the holes as row,column pairs counted from 1: "1,1 2,4 3,2 3,4";
// - numbers: the holes' places in reading order counted from 1: "1 8 10 12";
// - turns and quarters, one digit 0 to 4 a cell, as other tools write them
//   (key_turn_forms.h).
// A list does not tell the side: it is the side asked for, else the one whose
// turning grille has as many holes as the list, else the smallest board that
// holds every entry.
enum class KeyForm : std::uint8_t { kDigits, kDrawing, kPositions, kNumbers, kTurns, kQuarters };

// What is wrong with a key text. Positions count code units from 1.
struct KeyFormProblem {
    enum class Fault : std::uint8_t {
        kEmpty,           // nothing but white space
        kBadCharacter,    // `character` at `position` has no place in the form
        kWrongCount,      // digits: `count` of them, no side² with a side from 2 to 30
        kRaggedRow,       // drawing: row `count` has `cells` cells, not one for each row
        kSideOutOfRange,  // a drawing of `count` rows, or a side asked of `count`: not 2 to 30
        kBadEntry,        // list: `entry` at `position` is no number or row,column pair
        kOutside,         // list: `entry` at `position` lies off a board of `side`
        kRepeated,        // list: `entry` at `position` names a hole named before
        kSideDiffers,     // the key's side `count` is not the side asked for, `side`
        kTurnsDisagree,   // turns: the digit at cell `position` of a board of `side` is not
                          // the position that opens it, either way the stencil turns
        kAmbiguous,       // quarters of side `side`, or turns of side `count` with a slip
    };
    KeyForm form = KeyForm::kDigits;
    Fault fault = Fault::kEmpty;
    char32_t character = 0;
    std::size_t position = 0;
    std::size_t count = 0;
    std::size_t cells = 0;
    int side = 0;
    std::u16string entry;
};

struct KeyFormReading {
    std::optional<Stencil> stencil;
    KeyForm form = KeyForm::kDigits;
    KeyFormProblem problem;  // when there is no stencil
    // The way the stencil turns, where the form tells it (turns).
    std::optional<TurnDirection> turn;
};

// Reads a key in any form. `side` 0 takes the side from the key; another side
// is the one the key must have (a list's side). The holes may break the
// turning grille's rule: FindOrbitFault tells. Digits of 4N² with N from 2 to
// 15 read exactly as ParseKey reads them.
KeyFormReading ReadKeyForms(std::u16string_view text, int side = 0);

// A key written in a form: digits on one line, digits as a grid, a drawing with
// "#" for a hole and "." for a covered cell, positions, numbers, turns (of a
// stencil turned in `turn`), quarters. The grid, the drawing and the turns end
// each row with "\n"; the others have no line break.
enum class KeyLayout : std::uint8_t {
    kDigits,
    kGrid,
    kDrawing,
    kPositions,
    kNumbers,
    kTurns,
    kQuarters
};
std::u16string KeyFormText(const Stencil& stencil, KeyLayout layout,
                           TurnDirection turn = TurnDirection::kClockwise);

// The cells of a line of a grid of digits (0 to 4, for turns) or of a drawing, white space aside,
// or nothing when the line holds anything else. Both key readers use it to
// find where a grid ends.
std::optional<std::size_t> RowCells(std::u16string_view line);

}  // namespace zilmarin
