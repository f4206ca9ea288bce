#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zilmarin::cli {

// The language of the tool's messages: Russian, the program's own, unless the
// user's interface language is English.
enum class MessageLanguage { kRussian, kEnglish };

// From the environment, as gettext reads it: the first entry of LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG. English for "en" and its variants; Russian for
// everything else, the C and POSIX locales included.
MessageLanguage LanguageFromEnvironment();

// Makes Tr() answer in that language: English from the installed catalogue
// (share/locale beside the program's folder), Russian as written.
void SetUpTranslation(MessageLanguage language);

// A message in the chosen language; `russian` is the text as the source has it.
std::string Tr(const char* russian);

// The pattern with %1 .. %9 replaced by the arguments, so that a translation may
// put the numbers where its language wants them.
std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace zilmarin::cli
