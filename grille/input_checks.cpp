#include "grille/input_checks.h"

#include "grille/key_size.h"

namespace zilmarin {

InputRefusal CheckEncryptInput(std::u16string_view source) {
    return source.empty() ? InputRefusal::kSourceEmpty : InputRefusal::kNone;
}

InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view cryptogram) {
    if (key.empty()) {
        return InputRefusal::kKeyEmpty;
    }
    if (cryptogram.empty()) {
        return InputRefusal::kCryptogramEmpty;
    }
    if (!AcceptedGrilleSize(key.size())) {
        return InputRefusal::kKeyWrongLength;
    }
    if (cryptogram.size() < key.size()) {
        return InputRefusal::kCryptogramShorterThanKey;
    }
    return InputRefusal::kNone;
}

int SquareKeySide(std::size_t key_length) {
    // A board has N from 2: sides 2 and 3 hold too few cells for its slider.
    for (int side = 4; side <= kMaxGrilleSide; ++side) {
        if (static_cast<std::size_t>(side) * static_cast<std::size_t>(side) == key_length) {
            return side;
        }
    }
    return 0;
}

InputRefusal CheckEncryptInput(std::u16string_view source, const GrilleRule& rule, int size) {
    if (source.empty()) {
        return InputRefusal::kSourceEmpty;
    }
    return rule.SideFor(size) > kMaxGrilleSide ? InputRefusal::kOddSideTooLarge
                                               : InputRefusal::kNone;
}

InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view cryptogram,
                               const GrilleRule& rule) {
    if (rule.IsWindows()) {
        return CheckDecryptInput(key, cryptogram);
    }
    if (key.empty()) {
        return InputRefusal::kKeyEmpty;
    }
    if (cryptogram.empty()) {
        return InputRefusal::kCryptogramEmpty;
    }
    const int side = SquareKeySide(key.size());
    if (side == 0) {
        return InputRefusal::kKeyNotSquare;
    }
    if (cryptogram.size() % BlockLength(rule.OnSide(side)) != 0) {
        return InputRefusal::kCryptogramNotWholeBlocks;
    }
    return InputRefusal::kNone;
}

}  // namespace zilmarin
