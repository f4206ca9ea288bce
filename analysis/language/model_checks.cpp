// The checks a model's file and tables pass before they are used: the
// checksum of the bytes, and tables that are probabilities at all.
#include "analysis/language/model_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "analysis/language/language_model.h"

namespace zilmarin::analysis {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kWordMixer = 0xC2B2AE3D27D4EB4F;

std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
    const std::uint64_t mixed = lane ^ (word * kWordMixer);
    return ((mixed << 29) | (mixed >> 35)) * kMultiplier;
}

std::uint64_t LittleEndianWord(const unsigned char* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    std::uint64_t word = 0;
    for (int i = 7; i >= 0; --i) {
        word = (word << 8) | bytes[i];
    }
    return word;
}

// A context's probabilities sum to one, the rounding of each to a unit aside
// (a relative 1/2000 at most) and what the table's floor cuts off.
constexpr double kSumTolerance = 0.01;

// exp(-u / 1000) for a unit u of 0 to 32768, looked up: a Russian model has
// 1.7 million quadgrams to sum.
const std::array<float, 32769>& Probabilities() {
    static const std::array<float, 32769> table = [] {
        std::array<float, 32769> probabilities{};
        for (std::size_t units = 0; units < probabilities.size(); ++units) {
            probabilities[units] = static_cast<float>(
                std::exp(-static_cast<double>(units) / LanguageModel::kUnitsPerNat));
        }
        return probabilities;
    }();
    return table;
}

// Whether every run of `count` units from the start is a distribution: no
// unit above 0 (a probability above 1), each run summing to one.
bool AreDistributions(std::span<const std::int16_t> units, std::size_t count) {
    const std::array<float, 32769>& probability = Probabilities();
    for (std::size_t start = 0; start + count <= units.size(); start += count) {
        double sum = 0;
        for (std::size_t i = start; i < start + count; ++i) {
            if (units[i] > 0) {
                return false;
            }
            sum += probability[static_cast<std::size_t>(-static_cast<int>(units[i]))];
        }
        if (std::abs(sum - 1.0) > kSumTolerance) {
            return false;
        }
    }
    return true;
}

bool StrictlyRisingBelow(std::span<const std::uint64_t> keys, std::uint64_t limit) {
    return std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end() &&
           (keys.empty() || keys.back() < limit);
}

bool NoneAbove(std::span<const std::int16_t> units, std::int16_t most) {
    return std::all_of(units.begin(), units.end(), [most](std::int16_t u) { return u <= most; });
}

}  // namespace

std::uint64_t ModelChecksum(const unsigned char* bytes, std::size_t size) {
    std::array<std::uint64_t, 4> lanes = {1, 2, 3, 4};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = Step(lanes[lane], LittleEndianWord(bytes + at + 8 * lane));
        }
    }
    for (std::size_t lane = 0; at < size; ++lane, at += 8) {
        unsigned char word[8] = {};
        std::memcpy(word, bytes + at, std::min<std::size_t>(8, size - at));
        lanes[lane] = Step(lanes[lane], LittleEndianWord(word));
    }
    std::uint64_t checksum = size;
    for (const std::uint64_t lane : lanes) {
        checksum = Step(checksum, lane);
    }
    return checksum;
}

void SealModelBytes(std::string& bytes) {
    if (bytes.size() < sizeof(std::uint64_t)) {
        return;
    }
    const std::size_t end = bytes.size() - sizeof(std::uint64_t);
    std::uint64_t checksum =
        ModelChecksum(reinterpret_cast<const unsigned char*>(bytes.data()), end);
    for (std::size_t i = 0; i < sizeof checksum; ++i, checksum >>= 8) {
        bytes[end + i] = static_cast<char>(checksum & 0xFF);
    }
}

namespace {

// What the tables give the calibration's two means: the model's own entropy
// rate (every four symbols as the model draws them) and the mean of shuffled
// letters (each symbol drawn by itself, by the unigrams). Measured on held-out
// text, the eight models' calibrations come within 0.05 nat of both.
struct TableMeans {
    double language = 0;
    double shuffled = 0;
};

TableMeans MeansOfTables(std::span<const std::int16_t> table, std::span<const std::int16_t> shorter,
                         std::size_t c) {
    const std::array<float, 32769>& probability = Probabilities();
    const auto p = [&](std::int16_t units) {
        return static_cast<double>(probability[static_cast<std::size_t>(-static_cast<int>(units))]);
    };
    TableMeans means;
    std::size_t at = 0;
    for (std::size_t a = 0; a < c; ++a) {
        for (std::size_t b = 0; b < c; ++b) {
            for (std::size_t third = 0; third < c; ++third, at += c) {
                const double drawn = p(shorter[a]) * p(shorter[c + a * c + b]) *
                                     p(shorter[c + c * c + (a * c + b) * c + third]);
                const double shuffled = p(shorter[a]) * p(shorter[b]) * p(shorter[third]);
                double own = 0;
                double by_unigrams = 0;
                for (std::size_t d = 0; d < c; ++d) {
                    own += p(table[at + d]) * table[at + d];
                    by_unigrams += p(shorter[d]) * table[at + d];
                }
                means.language += drawn * own;
                means.shuffled += shuffled * by_unigrams;
            }
        }
    }
    means.language /= LanguageModel::kUnitsPerNat;
    means.shuffled /= LanguageModel::kUnitsPerNat;
    return means;
}

// How far a calibration may lie from what its tables give.
constexpr double kCalibrationTolerance = 0.5;

}  // namespace

const char* LanguageModel::TablesFault() const {
    const auto c = static_cast<std::size_t>(class_count_);
    if (!AreDistributions(table_, c)) {
        return "quadgram probabilities that do not sum to one";
    }
    const auto shorter = shorter_;
    if (!AreDistributions(shorter.first(c), c) || !AreDistributions(shorter.subspan(c, c * c), c) ||
        !AreDistributions(shorter.subspan(c + c * c), c)) {
        return "shorter orders' probabilities that do not sum to one";
    }
    // A calibration that cannot make any reading sure (no span between its
    // means, as a model of a few sentences has) needs no check.
    if (calibration_.language_mean > calibration_.shuffled_mean) {
        const TableMeans means = MeansOfTables(table_, shorter_, c);
        if (std::abs(means.language - calibration_.language_mean) > kCalibrationTolerance ||
            std::abs(means.shuffled - calibration_.shuffled_mean) > kCalibrationTolerance) {
            return "a calibration the tables do not give";
        }
    }
    std::uint64_t limit = c * c * c * c;
    for (const LongOrderView& order : long_orders_) {
        const std::uint64_t context_limit = limit;
        limit *= c;
        if (!StrictlyRisingBelow(order.keys, limit) ||
            !StrictlyRisingBelow(order.context_keys, context_limit) || !NoneAbove(order.units, 0) ||
            !NoneAbove(order.backoff_units, 0)) {
            return "longer contexts out of order or above a probability of one";
        }
    }
    return WordFilterFault(words_);
}

}  // namespace zilmarin::analysis
