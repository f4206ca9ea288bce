/*
 * Builds the readings of a cryptogram that one slip in the writing would explain, each as an order
 * of places for every block together with a record of the slip. The builders start from the
 * faultless orders of a given turn of the stencil and alter a single block, except the one for a
 * doubled row, which keeps the orders and lists the text indices lost. Nothing is rated here. The
 * builders that take the cryptogram need at least one block, since they use the first block's
 * order, and a cryptogram that covers all the blocks counted.
 */
#include "analysis/reading/mistake_candidates.h"

#include <algorithm>
#include <set>

namespace zilmarin::analysis::reading {

namespace {

using Kind = WritingMistake::Kind;
using Positions = std::array<int, 4>;

// Entry k is the stencil position whose chunk is read as the k-th of the text. Rotation 1 gives 1,
// 2, 3, 0; the mask wraps 4 back to 0.
Positions Cyclic(int rotation) {
    return {rotation & 3, (rotation + 1) & 3, (rotation + 2) & 3, (rotation + 3) & 3};
}

// The order of the stencil turned the other way: the same cells, the second
// and fourth positions swapped.
Positions Reversed(int rotation) {
    return {rotation & 3, (rotation + 3) & 3, (rotation + 2) & 3, (rotation + 1) & 3};
}

// All four turns are compared, so 1, 2, 3, 0 is faultless though no chunk is in place for turn 0.
// The order 1, 0, 3, 2 is Reversed(1) and passes only when the other turn is allowed.
bool IsFaultless(const Positions& positions, bool other_turn_allowed) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        if (positions == Cyclic(rotation) ||
            (other_turn_allowed && positions == Reversed(rotation))) {
            return true;
        }
    }
    return false;
}

// The turn of the stencil that names an order with the fewest passes out of
// their place, the first chunk in the first position when several do.
int NamingRotation(const Positions& positions) {
    int best = 0;
    // More than the largest possible count of 4, so the first turn tried is taken at once; the
    // strict comparison below then lets it win ties.
    int fewest = 5;
    for (const int rotation : {positions[0], 0, 1, 2, 3}) {
        int displaced = 0;
        for (int k = 0; k < 4; ++k) {
            // For 3, 1, 2, 0 turn 3 leaves three passes out of place and turn 0 only two, so 0 is
            // returned. The mask keeps negative differences within 0 to 3: 0 - 3 becomes 1.
            displaced += ((positions[static_cast<std::size_t>(k)] - rotation) & 3) != k ? 1 : 0;
        }
        if (displaced < fewest) {
            fewest = displaced;
            best = rotation;
        }
    }
    return best;
}

std::vector<std::size_t> CellsOf(const std::vector<std::uint32_t>& places,
                                 const GrilleConvention& convention) {
    std::vector<std::size_t> cells;
    for (const std::uint32_t place : places) {
        cells.push_back(CellOfPlace(place, convention));
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Maps a place to its index in the text: if order[2] is 7, inverse[7] is 2. The order must hold
// each place from 0 to its size less one exactly once.
std::vector<std::uint32_t> InverseOf(const std::vector<std::uint32_t>& order) {
    std::vector<std::uint32_t> inverse(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        inverse[order[i]] = static_cast<std::uint32_t>(i);
    }
    return inverse;
}

}  // namespace

// With the other turn allowed, the plain reading of turn r is at index 2r and the reversed one at
// 2r + 1; otherwise the index is the turn itself.
std::vector<BlockOrders> FaultlessReadings(const StencilPlaces& places, bool other_turn_allowed) {
    std::vector<BlockOrders> readings;
    for (int rotation = 0; rotation < 4; ++rotation) {
        readings.push_back(FaultlessOrders(places, rotation));
        if (other_turn_allowed) {
            readings.emplace_back(places.blocks, ChunksInOrder(places, Reversed(rotation)));
        }
    }
    return readings;
}

std::vector<MistakeCandidate> PassesOutOfOrder(const StencilPlaces& places, int rotation,
                                               bool other_turn_allowed) {
    std::vector<MistakeCandidate> candidates;
    const BlockOrders faultless = FaultlessOrders(places, rotation);
    for (std::size_t block = 0; block < places.blocks; ++block) {
        // Starting from the sorted order lets next_permutation visit all 24 orders. Four of them
        // are faultless, or eight with the other turn, which leaves 20 or 16 candidates for each
        // block.
        Positions positions{0, 1, 2, 3};
        do {
            if (IsFaultless(positions, other_turn_allowed)) {
                // In a do loop this goes on to the condition, so the next permutation is still
                // taken.
                continue;
            }
            MistakeCandidate candidate;
            candidate.orders = faultless;
            candidate.orders[block] = ChunksInOrder(places, positions);
            // One block alone may name its order from any turn; beside others,
            // their turn names it.
            candidate.key_rotation = places.blocks == 1 ? NamingRotation(positions) : rotation;
            WritingMistake& mistake = candidate.mistake;
            mistake.kind = Kind::kPassesOutOfOrder;
            mistake.block = static_cast<int>(block);
            std::vector<std::uint32_t> concerned;
            for (std::size_t k = 0; k < 4; ++k) {
                // Recorded relative to the key named, so a pass in its own place has the value k.
                // Chunks 1, 3, 2, 0 beside other blocks in turn 1 become 0, 2, 1, 3.
                mistake.positions[k] = (positions[k] - candidate.key_rotation) & 3;
                if (mistake.positions[k] != static_cast<int>(k)) {
                    // Keeps the first pass out of place; a negative value means that none has been
                    // met yet.
                    mistake.pass = mistake.pass < 0 ? static_cast<int>(k) : mistake.pass;
                    const auto& chunk = places.positions[static_cast<std::size_t>(positions[k])];
                    concerned.insert(concerned.end(), chunk.begin(), chunk.end());
                }
            }
            mistake.cells = CellsOf(concerned, places.convention);
            candidates.push_back(std::move(candidate));
        } while (std::next_permutation(positions.begin(), positions.end()));
    }
    return candidates;
}

// The altered pass still reads its own places, because turning the previous position gives this
// one. Only their sequence changes, so the order stays a permutation of the block.
std::vector<MistakeCandidate> PassesInPreviousOrder(const StencilPlaces& places, int rotation) {
    std::vector<MistakeCandidate> candidates;
    const BlockOrders faultless = FaultlessOrders(places, rotation);
    const std::size_t holes = places.positions[0].size();
    for (std::size_t block = 0; block < places.blocks; ++block) {
        for (int pass = 1; pass < 4; ++pass) {
            // Letter k of the pass went into the k-th hole of the previous
            // position, row by row, and the turn took it where that hole goes.
            const std::vector<std::uint32_t>& previous =
                places.positions[static_cast<std::size_t>((rotation + pass - 1) & 3)];
            MistakeCandidate candidate;
            candidate.orders = faultless;
            std::vector<std::uint32_t>& order = candidate.orders[block];
            // With 4 holes, pass 2 rewrites entries 8 to 11; the other passes and a centre at the
            // end stay as they were.
            const std::size_t first = static_cast<std::size_t>(pass) * holes;
            for (std::size_t k = 0; k < holes; ++k) {
                order[first + k] = TurnedPlace(previous[k], places.convention);
            }
            candidate.key_rotation = rotation;
            WritingMistake& mistake = candidate.mistake;
            mistake.kind = Kind::kPassInPreviousOrder;
            mistake.block = static_cast<int>(block);
            mistake.pass = pass;
            mistake.cells =
                CellsOf(places.positions[static_cast<std::size_t>((rotation + pass) & 3)],
                        places.convention);
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

std::vector<MistakeCandidate> NeighboursSwapped(const StencilPlaces& places, int rotation,
                                                std::u16string_view cryptogram) {
    std::vector<MistakeCandidate> candidates;
    const BlockOrders faultless = FaultlessOrders(places, rotation);
    // All blocks share one faultless order, so the inverse of the first serves for each of them.
    const std::vector<std::uint32_t> inverse = InverseOf(faultless.front());
    for (std::size_t block = 0; block < places.blocks; ++block) {
        const std::size_t start = block * places.block_length;
        // Pairs stay within a block: the last character of one and the first of the next are not
        // tried.
        for (std::uint32_t place = 0; place + 1 < places.block_length; ++place) {
            // Swapping two equal characters would only give the faultless text again.
            if (cryptogram[start + place] == cryptogram[start + place + 1]) {
                continue;
            }
            MistakeCandidate candidate;
            candidate.orders = faultless;
            // If places 6 and 7 are read as letters 2 and 9, entries 2 and 9 trade values: letter
            // 2 now comes from place 7 and letter 9 from place 6.
            std::swap(candidate.orders[block][inverse[place]],
                      candidate.orders[block][inverse[place + 1]]);
            candidate.key_rotation = rotation;
            WritingMistake& mistake = candidate.mistake;
            mistake.kind = Kind::kNeighboursSwapped;
            mistake.block = static_cast<int>(block);
            mistake.place = start + place;
            mistake.cells = CellsOf({place, place + 1}, places.convention);
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

// Gives the first pair of rows that qualifies, block by block and from the top down, even if later
// ones would too.
std::optional<MistakeCandidate> RowTwice(const StencilPlaces& places, int rotation,
                                         std::u16string_view cryptogram) {
    const BlockOrders faultless = FaultlessOrders(places, rotation);
    const std::vector<std::uint32_t> inverse = InverseOf(faultless.front());
    const int side = places.convention.side;
    for (std::size_t block = 0; block < places.blocks; ++block) {
        const std::size_t start = block * places.block_length;
        for (int row = 0; row + 1 < side; ++row) {
            const std::vector<std::uint32_t> copied = RowPlaces(row, places.convention);
            const std::vector<std::uint32_t> lost = RowPlaces(row + 1, places.convention);
            // With an empty centre the middle row has one place fewer than the rows beside it, so
            // they cannot be matched place by place.
            if (copied.size() != lost.size()) {
                continue;
            }
            std::set<char16_t> different;
            bool alike = true;
            for (std::size_t i = 0; i < copied.size() && alike; ++i) {
                alike = cryptogram[start + copied[i]] == cryptogram[start + lost[i]];
                // The loop stops at the first difference, so the set covers the whole row only
                // when the rows are alike, and only then does its size decide.
                different.insert(cryptogram[start + copied[i]]);
            }
            if (!alike || different.size() < 3) {
                continue;
            }
            MistakeCandidate candidate;
            candidate.orders = faultless;
            candidate.key_rotation = rotation;
            for (const std::uint32_t place : lost) {
                // A text index: the block's start plus where the faultless order reads the place.
                // The orders stay faultless, so the text still shows the copied characters at
                // these indices.
                candidate.lost.push_back(start + inverse[place]);
            }
            WritingMistake& mistake = candidate.mistake;
            mistake.kind = Kind::kRowTwice;
            mistake.block = static_cast<int>(block);
            mistake.row = row;
            // An index into the cryptogram, unlike the lost indices, which are into the text.
            mistake.place = start + lost.front();
            mistake.cells = CellsOf(lost, places.convention);
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace zilmarin::analysis::reading
