#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "grille/random_source.h"

namespace zilmarin {
namespace {

TEST(RandomSource, TheGeneratorIsTheStandardTwister) {
    // The standard fixes the 10000th output of a default-seeded mt19937_64.
    std::mt19937_64 generator;
    generator.discard(9999);
    EXPECT_EQ(generator(), 9981545732273789042ull);
}

TEST(RandomSource, SeededDrawsAreTheSameOnEveryPlatform) {
    // Golden draws of the written-down mapping: a change of rule (or a standard
    // library's distribution sneaking back in) changes every key a seed makes.
    const auto source = MakeRandomSource(2026);
    std::vector<int> small;
    for (int i = 0; i < 12; ++i) {
        small.push_back(source->Uniform(39));
    }
    std::vector<int> large;
    for (int i = 0; i < 4; ++i) {
        large.push_back(source->Uniform(225));
    }
    EXPECT_EQ(small, (std::vector<int>{5, 27, 0, 11, 20, 36, 12, 6, 3, 14, 5, 16}));
    EXPECT_EQ(large, (std::vector<int>{223, 192, 142, 213}));
}

TEST(RandomSource, RejectsTheUnevenTopOfTheRange) {
    // With n = 2^63 + 1 nearly half of all outputs lie below 2^64 mod n and must
    // be drawn again; what is returned is the first output not below it, mod n.
    const std::uint64_t n = (1ull << 63) + 1;
    const std::uint64_t reject_below = (0 - n) % n;
    std::mt19937_64 reference(7);
    std::uint64_t expected = 0;
    do {
        expected = reference();
    } while (expected < reject_below);
    std::mt19937_64 generator(7);
    EXPECT_EQ(MapToRange(generator, n), expected % n);
    EXPECT_EQ(MapToRange(generator, 1), 0u);
}

TEST(RandomSource, EveryValueOfASmallRangeComes) {
    const auto source = MakeRandomSource(1);
    std::vector<int> counts(39, 0);
    for (int i = 0; i < 39000; ++i) {
        const int value = source->Uniform(39);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 39);
        ++counts[static_cast<std::size_t>(value)];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, 1000, 150);
    }
}

}  // namespace
}  // namespace zilmarin
