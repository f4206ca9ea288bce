#pragma once

#include <cstddef>
#include <optional>

namespace zilmarin {

inline constexpr int kMinGrilleSize = 2;
inline constexpr int kMaxGrilleSize = 15;

// The N of a key of `length` characters as a decryption takes it: the smallest N
// whose board of 4N² cells holds the whole key (0 for an empty key).
int GrilleSizeForKeyLength(std::size_t length);

// The N of a key that the Decrypt command accepts: one of exactly 4N² characters
// with N from 2 to 15. Any other length gives nothing.
std::optional<int> AcceptedGrilleSize(std::size_t key_length);

}  // namespace zilmarin
