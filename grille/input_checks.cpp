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

}  // namespace zilmarin
