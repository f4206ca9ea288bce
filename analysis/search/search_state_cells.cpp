// StencilSearchState::ChangeCells: a few cells of the cryptogram rewritten,
// the windows of four that read them rescored.
#include <algorithm>

#include "analysis/search/search_state.h"

namespace zilmarin::analysis {

std::int64_t StencilSearchState::ChangeCells(std::span<const CellChange> changes) {
    std::vector<int> starts;
    for (const CellChange& change : changes) {
        const int cell = static_cast<int>(change.index % static_cast<std::size_t>(cells_));
        // The one pass whose hole reads the cell (none for a centre left out of the ring).
        int place = -1;
        for (int pass = 0; pass < 4 && place < 0; ++pass) {
            const int candidate =
                pass * cells_ + (convention_.backwards ? cells_ - 1 - cell : cell);
            if (((bits_[static_cast<std::size_t>(candidate >> 6)] >> (candidate & 63)) & 1) != 0) {
                place = candidate;
            }
        }
        if (place < 0) {
            continue;
        }
        // The four windows that hold the place begin at it and the three holes before it.
        for (int k = 0; k < 4; ++k) {
            starts.push_back(place);
            place = Previous(place);
        }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    const auto windows = [&] {
        std::int64_t sum = 0;
        for (const int a : starts) {
            const int b = Next(a);
            const int c = Next(b);
            sum += Window(a, b, c, Next(c));
        }
        return sum;
    };
    const std::int64_t before = windows();
    for (const CellChange& change : changes) {
        classes_[change.index] = change.symbol;
    }
    const std::int64_t delta = windows() - before;
    score_ += delta;
    last_move_ = {};
    return delta;
}

}  // namespace zilmarin::analysis
