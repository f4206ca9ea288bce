#pragma once

#include <cstdint>
#include <memory>

namespace zilmarin {

// The program's one pseudo-random source: a uniform integer in 0 .. n - 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // n is at least 1.
    virtual int Uniform(int n) = 0;
};

// A Mersenne twister behind the interface; seeded once, never again.
std::unique_ptr<RandomSource> MakeRandomSource(std::uint64_t seed);

// A seed taken from the clock, for the program's start.
std::uint64_t ClockSeed();

}  // namespace zilmarin
