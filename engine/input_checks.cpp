#include "engine/input_checks.h"

#include "engine/key_size.h"

namespace zilmarin {

InputRefusal CheckEncryptInput(std::u16string_view source) {
    return source.empty() ? InputRefusal::kSourceEmpty : InputRefusal::kNone;
}

InputRefusal CheckDecryptInput(std::u16string_view key, std::u16string_view kriptogramma) {
    if (key.empty()) {
        return InputRefusal::kKeyEmpty;
    }
    if (kriptogramma.empty()) {
        return InputRefusal::kKriptogrammaEmpty;
    }
    if (!AcceptedGrilleSize(key.size())) {
        return InputRefusal::kKeyWrongLength;
    }
    if (kriptogramma.size() < key.size()) {
        return InputRefusal::kKriptogrammaShorterThanKey;
    }
    return InputRefusal::kNone;
}

}  // namespace zilmarin
