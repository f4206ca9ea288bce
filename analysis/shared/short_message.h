#pragma once

#include <cstddef>

namespace zilmarin::analysis {

// A warning given before any search: the cryptogram's fill shows that its
// message is too short for any stencil of its size to be told apart by
// reading. A transposition keeps the block's characters, only not their order,
// so the fill's marks (this program's digits, a null letter) can be counted
// before the stencil is known.
struct ShortMessageWarning {
    int size = 0;                      // N of the one block
    std::size_t fill_estimate = 0;     // characters that look like fill
    std::size_t message_estimate = 0;  // the rest of the block
    std::size_t shortest_unique = 0;   // ShortestUniqueMessage at that size
};

}  // namespace zilmarin::analysis
