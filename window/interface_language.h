#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

namespace zilmarin {

// The window's language: Russian, the program's own and the texts' source, unless
// the user's interface language is English.
enum class InterfaceLanguage { kRussian, kEnglish };

// "--lang en" or "--lang ru" (also "--lang=en") among the arguments wins; else
// the environment, as the command-line tool reads it: the first entry of
// LANGUAGE, else LC_ALL, LC_MESSAGES, LANG. English for "en" and its variants,
// Russian for everything else, the C and POSIX locales included.
InterfaceLanguage ChosenInterfaceLanguage(const QStringList& arguments);

// Where the compiled English translation is looked for: share/zilmarin/translations
// beside the program's folder (an install), then the program's own folder (the
// build tree).
QStringList TranslationFolders();

// Installs the English translation into the application for English, and keeps
// it installed while the translator lives. Null for Russian, which needs none,
// and when no folder holds the translation.
std::unique_ptr<QTranslator> InstallInterfaceTranslation(InterfaceLanguage language,
                                                         const QStringList& folders);

}  // namespace zilmarin
