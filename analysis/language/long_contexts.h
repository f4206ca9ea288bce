#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/language/alphabet.h"

namespace zilmarin::analysis {

// Contexts longer than the quadgrams' three symbols, up to kLongOrder - 1, kept
// sparse: only what the corpus saw more than once. The search never uses them
// (the dense quadgrams are what make it fast); they decide between a few whole
// candidate texts, such as the four cyclic orders of a stencil's chunks, where
// three quadgrams across each boundary say too little.
//
// For an order n, P(w | h) = (c(h w) + T(h) P(w | h')) / (c(h) + T(h)) as in
// the quadgrams. Kept are the units of log P for n-grams seen at least twice,
// and the units of log T(h) / (c(h) + T(h)) for contexts seen at least twice:
// an n-gram not kept backs off to the shorter context, paying that weight when
// its context is kept.
inline constexpr int kLongOrder = 7;
inline constexpr int kFirstLongOrder = 5;

struct LongContextOrder {
    std::vector<std::uint64_t> keys;  // sorted; symbols in base C, first symbol highest
    std::vector<std::int16_t> units;
    std::vector<std::uint64_t> context_keys;  // sorted
    std::vector<std::int16_t> backoff_units;
};

struct LongContextTables {
    std::vector<LongContextOrder> orders;  // order kFirstLongOrder first; may be empty
};

// `quadgram_probability` gives P(d | a b c) of the dense model by its index.
LongContextTables BuildLongContexts(std::span<const SymbolClass> training, int class_count,
                                    std::span<const double> quadgram_probability);

}  // namespace zilmarin::analysis
