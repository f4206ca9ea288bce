#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zilmarin::analysis {

enum class Language { kRussian, kEnglish, kGerman, kFrench };

// The Latin-script languages, in the order they are tried when nothing tells
// them apart.
inline constexpr Language kLatinLanguages[] = {Language::kEnglish, Language::kGerman,
                                               Language::kFrench};

// How the texts a model counts were written: as prose, with word spaces and
// punctuation, or as letters only (capitals run together, no spaces, digits or
// punctuation), as historical cryptograms were written.
enum class Writing { kProse, kLettersOnly };

// The short name used in file names and on the command line: "ru", "en", "de"
// or "fr".
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The symbol classes a model counts. A text is scored as its classes, so case,
// accents the language does without and the exact digit or punctuation mark do
// not matter: class 0 is a space (written "_" in a prepared text), then the
// letters of the language, then one class for digits, one for punctuation and
// one for everything else (letters of another script included).
//   Russian: а..я, "ё" as "е" (32 letters).
//   English: a..z (26); accented letters are "other".
//   German:  a..z, ä, ö, ü, ß (30); other accented letters as their base letter.
//   French:  a..z (26); accented letters as their base letter ("é" as "e",
//            "ç" as "c", "œ" as "o"), since capitals are often written without
//            accents and a text must read the same either way.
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
// language is told by. Latin letters include the accented letters of Western
// European languages (Latin-1, "œ", "ÿ", capital "ẞ").
bool IsCyrillicLetter(char16_t unit);
bool IsLatinLetter(char16_t unit);

// The unaccented lowercase letter a..z that an accented Latin letter is
// written on ("É" → "e", "ß" → "s", "œ" → "o"), the letter itself lowered for
// a..z, 0 for anything else.
char16_t LatinBaseLetter(char16_t unit);

}  // namespace zilmarin::analysis
