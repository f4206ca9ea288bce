#include "analysis/language/alphabet.h"

namespace zilmarin::analysis {

namespace {

constexpr int kRussianLetters = 32;  // а..я, with ё counted as е
constexpr int kLatinLetters = 26;
constexpr int kGermanLetters = 30;  // a..z, ä, ö, ü, ß

// The base letter of each of U+00C0..U+00DF and, lowered, U+00E0..U+00FF; 0
// for the signs × and ÷ and for the thorn. The last place is "ß"; "ÿ" is apart.
constexpr char16_t kLatin1Bases[] = u"aaaaaaaceeeeiiiidnooooo\0ouuuuy\0s";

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

int GermanLetter(char16_t unit) {
    switch (unit) {
        case u'\u00E4':  // ä
        case u'\u00C4':
            return 27;
        case u'\u00F6':  // ö
        case u'\u00D6':
            return 28;
        case u'\u00FC':  // ü
        case u'\u00DC':
            return 29;
        case u'\u00DF':  // ß
        case u'\u1E9E':
            return 30;
        default: {
            const char16_t base = LatinBaseLetter(unit);
            return base == 0 ? 0 : 1 + (base - u'a');
        }
    }
}

int FrenchLetter(char16_t unit) {
    const char16_t base = LatinBaseLetter(unit);
    return base == 0 ? 0 : 1 + (base - u'a');
}

int LetterOf(Language language, char16_t unit) {
    switch (language) {
        case Language::kRussian:
            return RussianLetter(unit);
        case Language::kEnglish:
            return EnglishLetter(unit);
        case Language::kGerman:
            return GermanLetter(unit);
        case Language::kFrench:
            return FrenchLetter(unit);
    }
    return 0;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::kRussian:
            return "ru";
        case Language::kEnglish:
            return "en";
        case Language::kGerman:
            return "de";
        case Language::kFrench:
            return "fr";
    }
    return "ru";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    for (const Language language :
         {Language::kRussian, Language::kEnglish, Language::kGerman, Language::kFrench}) {
        if (code == LanguageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

int LetterCount(Language language) {
    switch (language) {
        case Language::kRussian:
            return kRussianLetters;
        case Language::kGerman:
            return kGermanLetters;
        case Language::kEnglish:
        case Language::kFrench:
            return kLatinLetters;
    }
    return kLatinLetters;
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
    const int letter = LetterOf(language, unit);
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
    return LatinBaseLetter(unit) != 0;
}

char16_t LatinBaseLetter(char16_t unit) {
    if (EnglishLetter(unit) != 0) {
        return static_cast<char16_t>(unit | 0x20);
    }
    if (unit == u'\u00FF') {
        return u'y';
    }
    if (unit >= u'\u00C0' && unit <= u'\u00FF') {
        return kLatin1Bases[(unit - u'\u00C0') % 32];
    }
    switch (unit) {
        case u'\u0152':  // Œ
        case u'\u0153':
            return u'o';
        case u'\u0178':  // Ÿ
            return u'y';
        case u'\u1E9E':  // ẞ
            return u's';
        default:
            return 0;
    }
}

}  // namespace zilmarin::analysis
