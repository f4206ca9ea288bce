#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace zilmarin {

// The program's one pseudo-random source: a uniform integer in 0 .. n - 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // n is at least 1.
    virtual int Uniform(int n) = 0;
};

// A 64-bit Mersenne twister behind the interface; seeded once, never again.
// Its outputs are mapped to a range by MapToRange, so a seed gives the same
// draws with every standard library.
std::unique_ptr<RandomSource> MakeRandomSource(std::uint64_t seed);

// The written-down rule from the twister's output to 0 .. n - 1: an output below
// (2^64 - n) mod n is drawn again; otherwise the result is the output modulo n.
std::uint64_t MapToRange(std::mt19937_64& generator, std::uint64_t n);

// A seed taken from the clock, for the program's start.
std::uint64_t ClockSeed();

}  // namespace zilmarin
