#include "grille/key_size.h"

namespace zilmarin {

int GrilleSizeForKeyLength(std::size_t length) {
    // Integer search: exact where a floating square root would round.
    std::size_t n = 0;
    while (4 * n * n < length) {
        ++n;
    }
    return static_cast<int>(n);
}

std::optional<int> AcceptedGrilleSize(std::size_t key_length) {
    for (int n = kMinGrilleSize; n <= kMaxGrilleSize; ++n) {
        if (key_length == static_cast<std::size_t>(4 * n * n)) {
            return n;
        }
    }
    return std::nullopt;
}

}  // namespace zilmarin
