#include "analysis/detect.h"

#include "grille/blocks.h"
#include "grille/key_size.h"

namespace zilmarin::analysis {

namespace {

// Letters of the minority script from which it is worth a try of its own.
constexpr std::size_t kLettersWorthATry = 16;

struct ScriptCounts {
    std::size_t cyrillic = 0;
    std::size_t latin = 0;
};

ScriptCounts CountScripts(std::u16string_view text) {
    ScriptCounts counts;
    for (const char16_t unit : text) {
        counts.cyrillic += IsCyrillicLetter(unit) ? 1 : 0;
        counts.latin += IsLatinLetter(unit) ? 1 : 0;
    }
    return counts;
}

}  // namespace

Language DetectLanguage(std::u16string_view text) {
    const ScriptCounts counts = CountScripts(text);
    return counts.latin > counts.cyrillic ? Language::kEnglish : Language::kRussian;
}

std::vector<Language> CandidateLanguages(std::u16string_view text) {
    const ScriptCounts counts = CountScripts(text);
    if (counts.latin > counts.cyrillic) {
        if (counts.cyrillic >= kLettersWorthATry) {
            return {Language::kEnglish, Language::kRussian};
        }
        return {Language::kEnglish};
    }
    if (counts.latin >= kLettersWorthATry) {
        return {Language::kRussian, Language::kEnglish};
    }
    return {Language::kRussian};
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
