#pragma once

// What a finished break tells the user, worded and shaped once for every face:
// the key and its drawing, the text with its message and fill, how far to trust
// it, the verdict's lines, and, for a cryptogram read around a mistake in its
// writing, the cells concerned and the cryptogram as it should have been written.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/solve.h"
#include "common/solve_words.h"
#include "grille/convention.h"

namespace zilmarin {

struct BreakVerdict {
    // How the cryptogram was written; the window's fields and board take
    // only one block of a convention with an even side (fits_the_window).
    GrilleConvention convention;
    int size = 0;        // N of the board that takes the key: side / 2
    std::u16string key;  // "0"/"1", row by row
    // The key drawn row by row, "#" for a hole and "." for a covered cell.
    std::u16string key_drawing;
    std::u16string text;
    // The message_length code units from message_start are the message, the
    // rest fill: after it, or before it for a message written backwards.
    std::size_t message_start = 0;
    std::size_t message_length = 0;
    bool has_fill = false;
    bool convincing = false;
    bool fits_the_window = false;
    // The search gave up: nothing read as any language.
    bool reads_as_nothing = false;
    std::vector<SolveLine> lines;
    // The cryptogram with the mistake undone (the text written through the
    // key found): nothing when it was read as written. A letter left out
    // stands as «?» in it, as in the text.
    std::optional<std::u16string> repaired_cryptogram;
    // The cells of the key's board that the mistake concerns, row by row from 0.
    std::vector<std::size_t> mistake_cells;
};

// `warned_before`: the short-message warning shown before the search.
BreakVerdict MakeBreakVerdict(const analysis::SolveResult& result,
                              const std::optional<analysis::ShortMessageWarning>& warned_before);

}  // namespace zilmarin
