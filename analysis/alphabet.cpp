#include "analysis/alphabet.h"

namespace zilmarin::analysis {

namespace {

constexpr int kRussianLetters = 32;  // а..я, with ё counted as е
constexpr int kEnglishLetters = 26;

bool IsSpace(char16_t unit) {
    return unit == u' ' || unit == u'_' || unit == u'\t' || unit == u'\n' || unit == u'\r' ||
           unit == u'\u00A0';
}

bool IsPunctuation(char16_t unit) {
    if (unit < 0x80) {
        return unit > 0x20 && unit < 0x7F && !(unit >= u'0' && unit <= u'9') &&
               !((unit | 0x20) >= u'a' && (unit | 0x20) <= u'z');
    }
    switch (unit) {
        case u'\u00AB':  // «
        case u'\u00BB':  // »
        case u'\u2116':  // №
        case u'\u00B7':
        case u'\u00A7':
            return true;
        default:
            // Dashes, quotation marks, the ellipsis and their kin.
            return unit >= 0x2010 && unit <= 0x2027;
    }
}

// The letter class (1..letters) of a Russian letter, or 0 when it is none.
int RussianLetter(char16_t unit) {
    if (unit >= u'\u0430' && unit <= u'\u044F') {
        return 1 + (unit - u'\u0430');
    }
    if (unit >= u'\u0410' && unit <= u'\u042F') {
        return 1 + (unit - u'\u0410');
    }
    if (unit == u'\u0451' || unit == u'\u0401') {
        return 1 + (u'\u0435' - u'\u0430');
    }
    return 0;
}

int EnglishLetter(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') {
        return 1 + (unit - u'a');
    }
    if (unit >= u'A' && unit <= u'Z') {
        return 1 + (unit - u'A');
    }
    return 0;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    return language == Language::kRussian ? "ru" : "en";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ru") {
        return Language::kRussian;
    }
    if (code == "en") {
        return Language::kEnglish;
    }
    return std::nullopt;
}

int LetterCount(Language language) {
    return language == Language::kRussian ? kRussianLetters : kEnglishLetters;
}

int ClassCount(Language language) {
    return LetterCount(language) + 4;
}

SymbolClass DigitClass(Language language) {
    return static_cast<SymbolClass>(LetterCount(language) + 1);
}

SymbolClass PunctuationClass(Language language) {
    return static_cast<SymbolClass>(LetterCount(language) + 2);
}

SymbolClass OtherClass(Language language) {
    return static_cast<SymbolClass>(LetterCount(language) + 3);
}

SymbolClass ClassOf(Language language, char16_t unit) {
    if (IsSpace(unit)) {
        return kSpaceClass;
    }
    const int letter = language == Language::kRussian ? RussianLetter(unit) : EnglishLetter(unit);
    if (letter != 0) {
        return static_cast<SymbolClass>(letter);
    }
    if (unit >= u'0' && unit <= u'9') {
        return DigitClass(language);
    }
    if (IsPunctuation(unit)) {
        return PunctuationClass(language);
    }
    return OtherClass(language);
}

std::vector<SymbolClass> ClassesOf(Language language, std::u16string_view text) {
    std::vector<SymbolClass> classes;
    classes.reserve(text.size());
    for (const char16_t unit : text) {
        classes.push_back(ClassOf(language, unit));
    }
    return classes;
}

bool IsCyrillicLetter(char16_t unit) {
    return RussianLetter(unit) != 0;
}

bool IsLatinLetter(char16_t unit) {
    return EnglishLetter(unit) != 0;
}

}  // namespace zilmarin::analysis
