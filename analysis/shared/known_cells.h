#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zilmarin::analysis {

// A partly known stencil: the key's 4N² cells row by row as "1" (a hole), "0"
// (covered) or "?" (unknown); white space between them is ignored, as in keys.
// The search then keeps the known cells: for each orbit the turns (0 to 3, its
// hole on OrbitCells(orbit)[turn]) that agree with them.
struct KnownCellsProblem {
    enum class Kind {
        kBadCharacter,  // `position` (from 1) holds neither 1, 0, ? nor white space
        kWrongCount,    // `cells` is not 4N² for an N from 2 to 15
        kTwoHoles,      // orbit `orbit` has holes known in two of its cells
        kNoHoleLeft,    // every cell of orbit `orbit` is known to be covered
    };
    Kind kind = Kind::kWrongCount;
    std::size_t position = 0;
    std::size_t cells = 0;
    int orbit = 0;
    // The orbit's four cells, row and column from 1, for the message.
    std::vector<std::pair<int, int>> orbit_cells;
};

struct KnownCells {
    int size = 0;
    // For each orbit, bit t set when turn t agrees with the known cells.
    std::vector<std::uint8_t> allowed_turns;
    // Cells known, of the 4N².
    std::size_t known = 0;
};

struct KnownCellsReading {
    std::optional<KnownCells> cells;
    KnownCellsProblem problem;
};

KnownCellsReading ReadKnownCells(std::u16string_view pattern);

}  // namespace zilmarin::analysis
