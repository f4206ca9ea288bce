#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "grille/convention.h"
#include "grille/key_format.h"
#include "grille/stencil.h"

namespace zilmarin {
namespace {

std::u16string Key(const char* ascii) {
    return {ascii, ascii + std::char_traits<char>::length(ascii)};
}

Stencil StencilOf(const char* key) {
    return *ParseKey(Key(key)).stencil;
}

TEST(Stencil, OrbitsOfASmallBoard) {
    // N = 2: the cell of quadrant 1 at row 0, column 1 and where the turns take it.
    const auto cells = OrbitCells(1, 2);
    EXPECT_EQ(cells[0], (CellPosition{1, 0}));
    EXPECT_EQ(cells[1], (CellPosition{3, 1}));
    EXPECT_EQ(cells[2], (CellPosition{2, 3}));
    EXPECT_EQ(cells[3], (CellPosition{0, 2}));
}

TEST(Stencil, OrbitsCoverTheBoardOnceForEverySize) {
    for (int size = 2; size <= 15; ++size) {
        std::set<std::pair<int, int>> seen;
        for (int orbit = 0; orbit < size * size; ++orbit) {
            for (const CellPosition cell : OrbitCells(orbit, size)) {
                EXPECT_TRUE(seen.insert({cell.column, cell.row}).second) << size;
            }
        }
        EXPECT_EQ(seen.size(), 4u * size * size);
    }
}

TEST(Stencil, DrawsFollowTheQuotasAndMakeATurningGrille) {
    for (int size = 2; size <= 15; ++size) {
        const auto source = MakeRandomSource(static_cast<std::uint64_t>(size));
        const std::vector<DrawnHole> draws = DrawHoleNumbers(size, *source);
        ASSERT_EQ(draws.size(), static_cast<std::size_t>(size * size));
        std::set<int> numbers;
        for (int quadrant = 1; quadrant <= 4; ++quadrant) {
            EXPECT_EQ(std::count_if(draws.begin(), draws.end(),
                                    [&](const DrawnHole& d) { return d.quadrant == quadrant; }),
                      QuadrantQuota(quadrant, size));
        }
        for (const DrawnHole& draw : draws) {
            numbers.insert(draw.number);
        }
        EXPECT_EQ(numbers.size(), draws.size()) << "every number once";
        const Stencil stencil = StencilFromDraws(size, draws);
        EXPECT_FALSE(FindOrbitFault(stencil).has_value());
        EXPECT_EQ(std::count(stencil.holes.begin(), stencil.holes.end(), 1), size * size);
    }
}

TEST(Stencil, DrawnNumberBecomesTheHoleInItsQuadrant) {
    // At N = 2 the numbered board is 1 2 3 1 / 3 4 4 2 / 2 4 4 3 / 1 3 2 1: number
    // 1 in quadrant 1, 2 in quadrant 2, 3 in 3 and 4 in 4 open the worked example.
    const std::vector<DrawnHole> draws = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    const Stencil stencil = StencilFromDraws(2, draws);
    EXPECT_EQ(KeyText(stencil), Key("1000000101010000"));
}

TEST(Stencil, BlockOrderOfTheWorkedExample) {
    // Holes at (0,0), (3,1), (1,2), (3,2): ABCD land there; then the turned stencil
    // takes EFGH, and so on, giving the cryptogram AMNEIFJBKCODPGHL.
    const std::vector<std::uint32_t> order = BlockOrder(StencilOf("1000000101010000"));
    const std::u16string plain = Key("ABCDEFGHIJKLMNOP");
    std::u16string board(16, u'.');
    for (std::size_t i = 0; i < order.size(); ++i) {
        board[order[i]] = plain[i];
    }
    EXPECT_EQ(board, Key("AMNEIFJBKCODPGHL"));
}

TEST(Stencil, OrderOfANonGrilleGivesFourReadsPerHole) {
    EXPECT_EQ(BlockOrder(StencilOf("1100000101010000")).size(), 20u);
    EXPECT_EQ(BlockOrder(StencilOf("0000000000000000")).size(), 0u);
}

TEST(Stencil, OrbitFaultsNameTheFirstBadOrbit) {
    struct Case {
        const char* key;
        bool fault;
        int orbit;
        int holes;
    };
    const Case cases[] = {
        {"1000000101010000", false, 0, 0},
        {"1100000101010000", true, 1, 2},  // (0,1) and (3,1) both open orbit 1
        {"0000000101010000", true, 0, 0},  // orbit 0 has no hole
        {"1111111111111111", true, 0, 4},
    };
    for (const Case& c : cases) {
        const auto fault = FindOrbitFault(StencilOf(c.key));
        ASSERT_EQ(fault.has_value(), c.fault) << c.key;
        if (fault) {
            EXPECT_EQ(fault->orbit, c.orbit) << c.key;
            EXPECT_EQ(fault->holes, c.holes) << c.key;
            EXPECT_EQ(fault->cells, OrbitCells(c.orbit, 2)) << c.key;
        }
    }
}

TEST(Stencil, TurnsAreOrbitPlaces) {
    const std::vector<std::uint8_t> turns = {0, 1, 2, 3};
    const Stencil stencil = StencilFromTurns(4, turns);
    for (int orbit = 0; orbit < 4; ++orbit) {
        EXPECT_TRUE(stencil.IsHole(OrbitCells(orbit, 2)[turns[orbit]]));
    }
    EXPECT_FALSE(FindOrbitFault(stencil).has_value());
    // Turns 0, 1, 2, 3 of orbits 0 to 3 on a side of 4 open the worked example.
    EXPECT_EQ(KeyText(stencil), Key("1000000101010000"));
    EXPECT_EQ(TurnsOf(stencil), turns);
}

}  // namespace
}  // namespace zilmarin
