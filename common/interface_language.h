#pragma once

#include <optional>
#include <string_view>

#include "grille/marks.h"

namespace zilmarin {

// The language the program speaks: Russian, its own and its texts' source,
// unless the user's interface language is English.
enum class InterfaceLanguage { kRussian, kEnglish };

// From the environment, as gettext reads it: the first entry of LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG. English for "en" and its variants (en_GB.UTF-8,
// en.UTF-8, en@quot); Russian for everything else, the C and POSIX locales
// included.
InterfaceLanguage LanguageFromEnvironment();

// The language of one locale name, as above.
InterfaceLanguage LanguageOfLocale(std::string_view locale);

// "ru" or "en", as asked for on a command line; nothing for anything else.
std::optional<InterfaceLanguage> LanguageFromCode(std::string_view code);

// What the window and the page fill a short text up with: the filler alphabet
// in Russian, Latin letters and digits in English, which a student there can
// copy and type.
constexpr std::u16string_view FillerAlphabetOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::kEnglish ? kLatinFillerAlphabet : kFillerAlphabet;
}

}  // namespace zilmarin
