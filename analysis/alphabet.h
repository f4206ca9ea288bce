#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zilmarin::analysis {

enum class Language { kRussian, kEnglish };

// The short name used in file names and on the command line: "ru" or "en".
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The symbol classes a model counts. A text is scored as its classes, so case,
// "ё" against "е" and the exact digit or punctuation mark do not matter: class 0
// is a space (written "_" in a prepared text), then the letters of the language,
// then one class for digits, one for punctuation and one for everything else
// (letters of another script included).
using SymbolClass = std::uint8_t;

inline constexpr SymbolClass kSpaceClass = 0;

int LetterCount(Language language);
// Letters + space + digit + punctuation + other.
int ClassCount(Language language);
SymbolClass DigitClass(Language language);
SymbolClass PunctuationClass(Language language);
SymbolClass OtherClass(Language language);

// The class of one UTF-16 code unit (a surrogate is "other").
SymbolClass ClassOf(Language language, char16_t unit);

std::vector<SymbolClass> ClassesOf(Language language, std::u16string_view text);

// True for a letter of the Cyrillic or the Latin script, the two that the
// language is told by.
bool IsCyrillicLetter(char16_t unit);
bool IsLatinLetter(char16_t unit);

}  // namespace zilmarin::analysis
