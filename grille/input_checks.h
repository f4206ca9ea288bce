#pragma once

#include <cstddef>
#include <string_view>

#include "grille/convention.h"

namespace zilmarin {

// Why a command refuses its input before a run starts, checked in this order.
enum class InputRefusal {
    kNone,
    kSourceEmpty,
    kKeyEmpty,
    kCryptogramEmpty,
    // The key fits no board of 4N² cells with N from 2 to 15.
    kKeyWrongLength,
    // The cryptogram cannot fill the key's board.
    kCryptogramShorterThanKey,
    // Under another rule: the key is no square of a side from 4 to 30.
    kKeyNotSquare,
    // Under another rule: the cryptogram is no whole number of the key's blocks.
    kCryptogramNotWholeBlocks,
    // An odd side of 2N + 1 beyond the largest board (N = 15 gives 31).
    kOddSideTooLarge,
};

InputRefusal CheckEncryptInput(std::u16string_view source);
InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view cryptogram);

// The same under a rule of the grille; the window's own rule is checked as
// above. An encryption's board is the rule's side for N = `size`; a
// decryption's is the key's side, which the rule then follows.
InputRefusal CheckEncryptInput(std::u16string_view source, const GrilleRule& rule, int size);
InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view cryptogram,
                               const GrilleRule& rule);
// The side of a square key that a board takes (side² digits, a side from 4 to
// 30), 0 for a length that is none.
int SquareKeySide(std::size_t key_length);

}  // namespace zilmarin
