/*
 * Expands a grille stored as one quarter-turn count per orbit into hole masks, a reading order and
 * plain text. DecryptWithTurns takes its cell sequence from ReadingOrder, which joins the masks
 * HolesOfTurns builds for four successive quarter turns. The functions keep no state; those given
 * a size need at least size * size turns.
 */
#include "analysis/turns.h"

namespace zilmarin::analysis {

namespace {

int OrbitCell(int size, int orbit, int turn) {
    const int side = 2 * size;
    int row = orbit / size;
    int column = orbit % size;
    // Each pass is a clockwise quarter turn, (row, column) to (column, side - 1 - row). The mask
    // lets callers pass sums above 3. With size 2, orbit 1 and turn 1, (0, 1) goes to (1, 3), cell
    // 7.
    for (int i = 0; i < (turn & 3); ++i) {
        const int turned_column = side - 1 - row;
        row = column;
        column = turned_column;
    }
    return row * side + column;
}

}  // namespace

std::vector<std::uint8_t> HolesOfTurns(int size, std::span<const std::uint8_t> turns,
                                       int rotation) {
    std::vector<std::uint8_t> holes(static_cast<std::size_t>(4 * size * size));
    for (int orbit = 0; orbit < size * size; ++orbit) {
        holes[static_cast<std::size_t>(
            OrbitCell(size, orbit, turns[static_cast<std::size_t>(orbit)] + rotation))] = 1;
    }
    return holes;
}

std::vector<int> ReadingOrder(int size, std::span<const std::uint8_t> turns, int rotation) {
    const int cells = 4 * size * size;
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(cells));
    for (int pass = 0; pass < 4; ++pass) {
        const std::vector<std::uint8_t> holes = HolesOfTurns(size, turns, rotation + pass);
        for (int cell = 0; cell < cells; ++cell) {
            if (holes[static_cast<std::size_t>(cell)]) {
                order.push_back(cell);
            }
        }
    }
    return order;
}

std::u16string DecryptWithTurns(int size, std::span<const std::uint8_t> turns,
                                std::u16string_view cryptogram, int rotation) {
    const std::vector<int> order = ReadingOrder(size, turns, rotation);
    std::u16string text;
    text.reserve(cryptogram.size());
    // Characters after the last whole block are left out: 40 characters with 16 cells give 32.
    for (std::size_t block = 0; block + order.size() <= cryptogram.size(); block += order.size()) {
        for (const int cell : order) {
            text.push_back(cryptogram[block + static_cast<std::size_t>(cell)]);
        }
    }
    return text;
}

std::vector<std::uint8_t> CanonicalTurns(std::span<const std::uint8_t> turns) {
    std::vector<std::uint8_t> canonical(turns.begin(), turns.end());
    if (!canonical.empty()) {
        // Taken before the loop overwrites element 0. Turns 2, 3, 0 give shift 2 and become 0, 1,
        // 2.
        const int shift = 4 - canonical[0];
        for (std::uint8_t& turn : canonical) {
            turn = static_cast<std::uint8_t>((turn + shift) & 3);
        }
    }
    return canonical;
}

}  // namespace zilmarin::analysis
