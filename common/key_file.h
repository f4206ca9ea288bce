#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/final_line_break.h"
#include "grille/convention.h"
#include "grille/key_format.h"
#include "grille/key_forms.h"
#include "grille/stencil.h"

namespace zilmarin {

// The file of a key and its cryptogram, as both front ends read and write it.
//
// Read: blank lines before the key are skipped; the key is either one line (the
// file that saving writes, or a list of positions or numbers) or a grid of as
// many lines as its first line has cells (digits or a drawing), which a blank
// line may follow; everything after the key is the cryptogram, less one final
// line break (LF or CR LF). A line of digits followed by a line of as many is
// a grid's row, never a key of its own. When the lines do not make a key, the
// key is taken to run to the first blank line, so that the problem reported is
// that text's. Every key form of ReadKeyForms is read; `side` as there.
struct KeyFileReading {
    std::optional<Stencil> stencil;            // a key that the window takes: 4N² cells, N 2 to 15
    std::optional<Stencil> grille;             // the key, of any form and side
    KeyProblem problem;                        // when there is a key text but no key, as ParseKey
    KeyFormProblem form_problem;               // the same, as ReadKeyForms tells it
    bool no_key = false;                       // nothing but blank lines
    std::size_t key_offset = 0;                // where the key text starts, in code units
    std::optional<std::u16string> cryptogram;  // nothing when none follows the key
    std::optional<TurnDirection> turn;         // where the key's form tells it
    // The rule the file was saved under, when it says one (its odd side from
    // the key's); a file of the window's own rule says none.
    std::optional<GrilleRule> rule;
};
// The text is taken over, so that a long cryptogram is not copied.
KeyFileReading ReadKeyFileText(std::u16string text, int side = 0);

// The file's text: the key as one line, then the cryptogram, each ended by a
// line break. A cryptogram that ends with a carriage return gets CR LF, so that
// the line break dropped when reading is never part of the cryptogram. Under
// another rule than the window's, a first line says it, as
// "rule: ccw backwards centre-letter" (the turn, the direction, and an odd
// side's centre, centre-empty or centre-letter).
std::u16string KeyFileText(std::u16string_view key, std::u16string_view cryptogram,
                           const GrilleRule& rule = {});

}  // namespace zilmarin
