#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/grille_engine.h"
#include "testing/fake_window.h"

namespace zilmarin::testing {

// A fake window and an engine on it, at speed 100 unless a test says otherwise.
struct EngineRig {
    explicit EngineRig(std::unique_ptr<RandomSource> random)
        : window(std::move(random)), engine(window) {}
    explicit EngineRig(std::uint64_t seed = 1) : EngineRig(MakeRandomSource(seed)) {}
    // The engine holds the window by reference: the pair never moves.
    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;

    FakeWindow window;
    GrilleEngine engine;
};

// The visible board as rows of cell texts, for comparing with a table.
inline std::vector<std::vector<std::u16string>> Rows(const Board& board) {
    std::vector<std::vector<std::u16string>> rows;
    for (int row = 0; row < board.RowCount(); ++row) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < board.ColumnCount(); ++column) {
            cells.push_back(board.Cell(column, row));
        }
    }
    return rows;
}

inline std::u16string U16(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

}  // namespace zilmarin::testing
