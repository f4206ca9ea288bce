#include "analysis/detect.h"

#include "grille/blocks.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

Language DetectLanguage(std::u16string_view text) {
    std::size_t cyrillic = 0;
    std::size_t latin = 0;
    for (const char16_t unit : text) {
        cyrillic += IsCyrillicLetter(unit) ? 1 : 0;
        latin += IsLatinLetter(unit) ? 1 : 0;
    }
    return latin > cyrillic ? Language::kEnglish : Language::kRussian;
}

std::optional<int> SizeForCryptogramLength(std::size_t length) {
    for (int size = kMaxGrilleSize; size >= kMinGrilleSize; --size) {
        if (length > 0 && length % BlockLength(size) == 0) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace zilmarin::analysis
