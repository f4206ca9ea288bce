#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/language/language_model.h"
#include "analysis/language/letter_case.h"
#include "analysis/language/padding.h"
#include "grille/convention.h"

namespace zilmarin::analysis {

// A stencil under search, with the score of its decryption kept up to date as
// single orbits are turned.
//
// The stencil is held as one turn (0 to 3) per orbit: the hole of orbit k lies
// on the turns[k]-th cell of the orbit (the quadrant 1 cell, then where each
// quarter turn clockwise, or the convention's way, takes it), so every state is
// a valid grille. In pass p the hole lies on the orbit's (turns[k] + p) mod 4-th
// cell. The decryption of a block is the set of (pass, cell) places that are
// holes, read in order; they are kept as one bit set over 4 × (block length)
// places, so that the neighbours of a place are found by scanning bits and a
// move rescores only the few windows of four characters around the places it
// changes.
//
// The score is the model's sum over the four passes read as a ring (the last
// character of pass 4 followed by the first of pass 1), summed over the blocks.
// The ring makes the score the same for a stencil and its quarter turns, whose
// passes are the same four chunks in another cyclic order; the order is chosen
// afterwards from the real boundaries.
class StencilSearchState {
public:
    // blocks: the cryptogram's symbol classes, 4N² per block, at least one block.
    // `table` replaces the model's quadgram table when given (same layout).
    StencilSearchState(const LanguageModel& model, int size,
                       std::span<const SymbolClass> cryptogram_classes,
                       std::span<const std::int16_t> table = {});
    // Any convention: blocks of BlockLength(convention); orbit k's cells are
    // Orbit(side, k, turn), so turns are the convention's. A backwards text is
    // held with its places in reverse, so that the ring reads the message
    // forwards; the centre written last is left out of the ring (one character
    // of a block, whose score would tie the ring to one of the four orders).
    StencilSearchState(const LanguageModel& model, const GrilleConvention& convention,
                       std::span<const SymbolClass> cryptogram_classes,
                       std::span<const std::int16_t> table = {});

    // N of an even side (side / 2); for an odd side, ⌊side / 2⌋.
    int size() const { return convention_.side / 2; }
    const GrilleConvention& convention() const { return convention_; }
    int orbit_count() const { return orbits_; }
    const std::vector<std::uint8_t>& turns() const { return turns_; }
    std::int64_t score() const { return score_; }

    void SetTurns(std::span<const std::uint8_t> turns);
    // Turns orbit `orbit` to `turn` and returns the change of the score; the
    // last change can be taken back once with Undo.
    std::int64_t ChangeTurn(int orbit, std::uint8_t turn);
    void Undo();

    // Reads the last block as a message followed by its fill: a window whose last
    // character lies in the fill scores the padding's draw of that character
    // instead of the model's. The fill is one stretch of the passes' ring that
    // ends where a pass begins (the message begins a pass); ChooseBoundary puts
    // its start where the stencil's text scores best. A backwards message's
    // block is its first in reading order, the fill before the message: the
    // fill then begins a pass and the message ends one.
    void UsePadding(const PaddingModel& padding);
    // The same, with the fill's draws of the cryptogram's own characters, and,
    // for a cryptogram of one block, the case of its letters: a window whose
    // last character lies in the message adds its case's units, the message's
    // first character read as a message's start.
    void UsePadding(const PaddingModel& padding, std::u16string_view cryptogram,
                    const std::optional<LetterCaseModel>& letter_case);
    bool UsesPadding() const { return !in_fill_.empty(); }
    // Moves the boundary between message and fill to where the current stencil
    // scores best, the message at least `shortest_message` characters of the
    // block; the score never falls unless that floor moved.
    void ChooseBoundary(int shortest_message = 0);

    // Keeps each orbit to the turns whose bit is set (bit t for turn t): what
    // is known of the stencil. Empty masks allow every turn.
    void RestrictTurns(std::vector<std::uint8_t> allowed_turns);
    bool Allowed(int orbit, int turn) const {
        return allowed_turns_.empty() ||
               ((allowed_turns_[static_cast<std::size_t>(orbit)] >> (turn & 3)) & 1) != 0;
    }
    bool Restricted() const { return !allowed_turns_.empty(); }
    std::uint8_t AllowedTurns(int orbit) const {
        return allowed_turns_.empty() ? 0xF : allowed_turns_[static_cast<std::size_t>(orbit)];
    }

    // A cell of the searched cryptogram (block-major) given another symbol: a
    // letter moved while the place of a mistake moves (letter_place_search.h).
    // Only without padding; the change of the score is returned and Undo
    // forgets the last turn.
    struct CellChange {
        std::size_t index = 0;
        SymbolClass symbol = 0;
    };
    std::int64_t ChangeCells(std::span<const CellChange> changes);

    // The score computed afresh, for checks.
    std::int64_t RecomputeScore() const;

    // The place in the block (row-major, the empty centre left out) of the
    // orbit's hole when the stencil is turned `pass` quarter turns, for turn `turn`.
    int OrbitCell(int orbit, int turn) const { return orbit_cells_[4 * orbit + (turn & 3)]; }

private:
    void Set(int place) { bits_[place >> 6] |= std::uint64_t{1} << (place & 63); }
    void Clear(int place) { bits_[place >> 6] &= ~(std::uint64_t{1} << (place & 63)); }
    int Previous(int place) const;
    int Next(int place) const;
    // The bit of a hole of the orbit in a pass.
    int PlaceOf(int pass, int orbit, int turn) const {
        const int cell = OrbitCell(orbit, turn + pass);
        return convention_.backwards ? (3 - pass) * cells_ + (cells_ - 1 - cell)
                                     : pass * cells_ + cell;
    }
    std::int64_t Window(int a, int b, int c, int d) const;
    // Whether `place` is the message's first hole, `previous` the hole before it.
    bool StartsMessage(int previous, int place) const {
        const int start = message_start_place_;
        return previous < place ? previous < start && start <= place
                                : start > previous || start <= place;
    }
    std::int64_t CaseUnits(int b, int c, int d) const;
    // What the place (a hole) adds to the score: its four windows less the three
    // that would join its neighbours without it.
    std::int64_t Contribution(int place) const;

    GrilleConvention convention_;
    Language language_;
    int orbits_;
    int cells_;
    int blocks_;
    std::size_t class_count_;
    const std::int16_t* table_;
    std::vector<SymbolClass> classes_;  // block-major, cells_ per block
    std::vector<int> orbit_cells_;      // 4 per orbit
    std::vector<std::uint16_t> cell_of_place_;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint8_t> turns_;
    std::int64_t score_ = 0;

    struct Move {
        int orbit = -1;
        std::uint8_t old_turn = 0;
        std::int64_t delta = 0;
    };
    Move last_move_;

    std::vector<std::int16_t> fill_units_;  // by cell of the last block
    std::vector<std::uint8_t> in_fill_;     // by place: the last block's fill
    std::optional<LetterCaseModel> letter_case_;
    std::vector<std::uint8_t> case_cells_;     // by cell of the last block, with letter_case_
    std::vector<std::uint8_t> allowed_turns_;  // by orbit, a bit for each turn
    // The first place of the message in the last block's ring, the end of its
    // fill: a pass's first place, unless the fill comes first.
    int message_start_place_ = 0;
};

}  // namespace zilmarin::analysis
