#include "grille/random_source.h"

#include <chrono>
#include <random>

namespace zilmarin {

std::uint64_t MapToRange(std::mt19937_64& generator, std::uint64_t n) {
    if (n <= 1) {
        return 0;
    }
    // Outputs below 2^64 mod n would make the low results more likely: redraw
    // them, then take the rest modulo n.
    const std::uint64_t reject_below = (0 - n) % n;
    std::uint64_t draw = generator();
    while (draw < reject_below) {
        draw = generator();
    }
    return draw % n;
}

namespace {
class TwisterSource final : public RandomSource {
public:
    explicit TwisterSource(std::uint64_t seed) : generator_(seed) {}
    int Uniform(int n) override {
        return n <= 1 ? 0 : static_cast<int>(MapToRange(generator_, static_cast<std::uint64_t>(n)));
    }

private:
    std::mt19937_64 generator_;
};
}  // namespace

std::unique_ptr<RandomSource> MakeRandomSource(std::uint64_t seed) {
    return std::make_unique<TwisterSource>(seed);
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace zilmarin
