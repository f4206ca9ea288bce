#include "engine/random_source.h"

#include <chrono>
#include <random>

namespace zilmarin {

namespace {
class TwisterSource final : public RandomSource {
public:
    explicit TwisterSource(std::uint64_t seed) : generator_(seed) {}
    int Uniform(int n) override {
        if (n <= 1) {
            return 0;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(generator_);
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
