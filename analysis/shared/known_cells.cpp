/*
 * Reads a typed pattern of known cells into one mask of possible turns per orbit. It first gathers
 * the cells, then derives the size from their count, and only then can it group them into orbits
 * and check each one. The first problem met ends the reading, so later ones go unreported.
 */
#include "analysis/shared/known_cells.h"

#include "grille/geometry.h"
#include "grille/key_format.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

// Success shows only in `cells` being set: `problem` keeps its default kind, kWrongCount, even
// after a good reading.
KnownCellsReading ReadKnownCells(std::u16string_view pattern) {
    KnownCellsReading reading;
    std::vector<char> cells;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char16_t unit = pattern[at];
        if (unit == u'1' || unit == u'0' || unit == u'?') {
            cells.push_back(static_cast<char>(unit));
        } else if (!IsKeyWhiteSpace(unit)) {
            reading.problem.kind = KnownCellsProblem::Kind::kBadCharacter;
            // Counts every code unit of the pattern, white space included, so it points into the
            // text as typed.
            reading.problem.position = at + 1;
            return reading;
        }
    }
    const std::optional<int> size = AcceptedGrilleSize(cells.size());
    if (!size) {
        reading.problem.kind = KnownCellsProblem::Kind::kWrongCount;
        reading.problem.cells = cells.size();
        return reading;
    }
    KnownCells known;
    known.size = *size;
    const int side = 2 * *size;
    // N² orbits of four cells cover the whole square: for N = 2, 4 orbits and 16 cells.
    for (int orbit = 0; orbit < *size * *size; ++orbit) {
        const auto orbit_cells = OrbitCells(orbit, *size);
        std::uint8_t allowed = 0;
        int holes = 0;
        for (int turn = 0; turn < 4; ++turn) {
            const CellPosition cell = orbit_cells[static_cast<std::size_t>(turn)];
            const char digit = cells[static_cast<std::size_t>(cell.row * side + cell.column)];
            known.known += digit != '?' ? 1 : 0;
            holes += digit == '1' ? 1 : 0;
            // An unknown cell keeps its turn open just as a hole does. Cells ?, 0, 1, ? at turns 0
            // to 3 give 0b1101, which the known hole below narrows to 0b0100.
            allowed |= static_cast<std::uint8_t>(digit != '0' ? 1 << turn : 0);
        }
        // A known hole is the orbit's only one.
        if (holes == 1) {
            for (int turn = 0; turn < 4; ++turn) {
                const CellPosition cell = orbit_cells[static_cast<std::size_t>(turn)];
                if (cells[static_cast<std::size_t>(cell.row * side + cell.column)] != '1') {
                    allowed &= static_cast<std::uint8_t>(~(1 << turn));
                }
            }
        }
        // The mask is 0 only when all four cells are "0", so the two problems cannot occur
        // together.
        if (holes > 1 || allowed == 0) {
            reading.problem.kind = holes > 1 ? KnownCellsProblem::Kind::kTwoHoles
                                             : KnownCellsProblem::Kind::kNoHoleLeft;
            reading.problem.orbit = orbit;
            for (const CellPosition cell : orbit_cells) {
                reading.problem.orbit_cells.emplace_back(cell.row + 1, cell.column + 1);
            }
            return reading;
        }
        known.allowed_turns.push_back(allowed);
    }
    // Handed over only once every orbit has passed, so a failed reading never carries partial
    // masks.
    reading.cells = std::move(known);
    return reading;
}

}  // namespace zilmarin::analysis
