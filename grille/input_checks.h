#pragma once

#include <string_view>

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
};

InputRefusal CheckEncryptInput(std::u16string_view source);
InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view cryptogram);

}  // namespace zilmarin
