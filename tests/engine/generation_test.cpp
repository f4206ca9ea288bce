#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "grille/key_size.h"
#include "testing/engine_fixture.h"

namespace zilmarin {
namespace {

using testing::EngineRig;
using testing::RecordedStep;
using testing::Rows;
using testing::U16;

// Runs an encryption of a short text at size `size` and keeps the board as it
// stands at the first quadrant highlight, right after the three turned copies.
Board NumberedBoardOfRun(EngineRig& rig, int size) {
    rig.window.SetTableWidth(size);
    rig.window.SetSourceText(u"x");
    Board numbered;
    rig.window.between_steps = [&](std::size_t index) {
        if (rig.window.steps[index].kind == RecordedStep::Kind::kRegion &&
            numbered.RowCount() == 0) {
            numbered = rig.window.TableBlock();
        }
    };
    rig.engine.EncryptText();
    return numbered;
}

std::vector<std::vector<std::u16string>> Table(std::vector<std::vector<int>> numbers) {
    std::vector<std::vector<std::u16string>> rows;
    for (const auto& row : numbers) {
        auto& cells = rows.emplace_back();
        for (int number : row) {
            cells.push_back(U16(std::to_string(number)));
        }
    }
    return rows;
}

TEST(Generation, NumbersTheBoardAsTurnedCopiesOfTheFirstQuadrant) {
    EngineRig rig;
    EXPECT_EQ(Rows(NumberedBoardOfRun(rig, 2)), Table({{1, 2, 3, 1},  //
                                                       {3, 4, 4, 2},
                                                       {2, 4, 4, 3},
                                                       {1, 3, 2, 1}}));
    EXPECT_EQ(Rows(NumberedBoardOfRun(rig, 3)), Table({{1, 2, 3, 7, 4, 1},
                                                       {4, 5, 6, 8, 5, 2},
                                                       {7, 8, 9, 9, 6, 3},
                                                       {3, 6, 9, 9, 8, 7},
                                                       {2, 5, 8, 6, 5, 4},
                                                       {1, 4, 7, 3, 2, 1}}));
}

TEST(Generation, NumberedBoardIsUnchangedByAQuarterTurnForEverySize) {
    EngineRig rig;
    for (int size = kMinGrilleSize; size <= kMaxGrilleSize; ++size) {
        const Board numbered = NumberedBoardOfRun(rig, size);
        Board turned = numbered;
        QuarterTurn(turned);
        EXPECT_EQ(Rows(turned), Rows(numbered)) << "N = " << size;
    }
}

// Checks one finished stencil: the key as the run recorded it, against every rule.
void ExpectSoundStencil(const std::u16string& key, int size) {
    const int side = 2 * size;
    ASSERT_EQ(key.size(), static_cast<std::size_t>(side * side));
    Board stencil;
    stencil.SetColumnCount(side);
    stencil.SetRowCount(side);
    for (int place = 0; place < side * side; ++place) {
        stencil.SetCell(place % side, place / side, key[place] == u'1' ? u"" : kOpaqueMark);
    }
    // Four positions uncover every cell exactly once.
    std::vector<int> uncovered(side * side, 0);
    for (int position = 0; position < 4; ++position) {
        for (int place = 0; place < side * side; ++place) {
            uncovered[place] += stencil.Cell(place % side, place / side).empty() ? 1 : 0;
        }
        QuarterTurn(stencil);
    }
    EXPECT_TRUE(std::all_of(uncovered.begin(), uncovered.end(), [](int n) { return n == 1; }))
        << "N = " << size;
    EXPECT_EQ(std::count(key.begin(), key.end(), u'1'), size * size);
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        const CellPosition origin = QuadrantOrigin(quadrant, size);
        int holes = 0;
        for (int row = origin.row; row < origin.row + size; ++row) {
            for (int column = origin.column; column < origin.column + size; ++column) {
                holes += key[row * side + column] == u'1' ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, QuadrantQuota(quadrant, size)) << "N = " << size << " q" << quadrant;
    }
}

TEST(Generation, EveryStencilHasOneHolePerOrbitAndTheQuadrantQuotas) {
    const std::map<int, std::vector<int>> quotas = {{2, {1, 1, 1, 1}},
                                                    {3, {2, 2, 2, 3}},
                                                    {4, {4, 4, 4, 4}},
                                                    {5, {6, 6, 6, 7}},
                                                    {15, {56, 56, 56, 57}}};
    for (const auto& [size, expected] : quotas) {
        for (int quadrant = 1; quadrant <= 4; ++quadrant) {
            EXPECT_EQ(QuadrantQuota(quadrant, size), expected[quadrant - 1]);
        }
    }
    EngineRig rig(7);
    // Largest first, so every smaller run must empty what the larger one left.
    for (int size = kMaxGrilleSize; size >= kMinGrilleSize; --size) {
        rig.window.SetTableWidth(size);
        rig.window.SetSourceText(u"a");
        std::u16string stencil_key;
        rig.window.between_steps = [&](std::size_t index) {
            // The key stands in its field once the stencil is complete; a number left
            // on the board would read as a hole and spoil the count checked below.
            if (stencil_key.empty() && !rig.window.KeyText().empty()) {
                stencil_key = rig.window.KeyText();
            }
            (void)index;
        };
        rig.engine.EncryptText();
        ExpectSoundStencil(stencil_key, size);

        const DrawnHolesTable& table = rig.engine.drawn_holes();
        const int holes = size * size;
        std::set<int> numbers;
        for (int entry = 0; entry < holes; ++entry) {
            numbers.insert(table[entry].number);
        }
        EXPECT_EQ(numbers.size(), static_cast<std::size_t>(holes));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), holes);
        EXPECT_TRUE(std::all_of(table.begin() + holes, table.end(),
                                [](const DrawnHole& entry) { return entry == DrawnHole{}; }))
            << "N = " << size;
    }
}

TEST(Generation, AllTwentyFourStencilsOfSizeTwoComeOutAboutEquallyOften) {
    EngineRig rig(2024);
    rig.window.SetTableWidth(2);
    rig.window.recording = false;
    std::map<std::u16string, int> seen;
    constexpr int kRuns = 4800;
    for (int run = 0; run < kRuns; ++run) {
        rig.window.SetSourceText(u"x");
        rig.engine.EncryptText();
        ++seen[rig.window.KeyText()];
    }
    ASSERT_EQ(seen.size(), 24u);
    for (const auto& [key, count] : seen) {
        ExpectSoundStencil(key, 2);
        // 200 expected; a fair source lands well inside this band.
        EXPECT_GT(count, 140);
        EXPECT_LT(count, 260);
    }
}

}  // namespace
}  // namespace zilmarin
