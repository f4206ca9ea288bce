#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "common/interface_language.h"

namespace zilmarin {

// Where the compiled English translation is looked for: share/zilmarin/translations
// beside the program's folder (an install), then the program's own folder (the
// build tree).
QStringList TranslationFolders();

// Installs the English translation into the application for English, and keeps
// it installed while the translator lives. Null for Russian, which needs none,
// and when no folder holds the translation.
std::unique_ptr<QTranslator> InstallInterfaceTranslation(InterfaceLanguage language,
                                                         const QStringList& folders);

// Installs Qt's translation of its own texts (the buttons and labels of its
// dialogs, the command line's complaints) from Qt's translations folder, kept
// installed while the translator lives. Null when the folder has none.
std::unique_ptr<QTranslator> InstallQtTranslation(InterfaceLanguage language);

// The locale that numbers are written in for the language: "0,1" in Russian,
// "0.1" in English, whatever the environment's locale.
QLocale LocaleOf(InterfaceLanguage language);
// The language of a locale: by default the window's, which
// InstallInterfaceLanguage made the default locale.
InterfaceLanguage LanguageOf(const QLocale& locale = QLocale());

// The language at work, while this lives: both translations, and the default
// locale set to the language's.
struct InstalledLanguage {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};
InstalledLanguage InstallInterfaceLanguage(InterfaceLanguage language, const QStringList& folders);

}  // namespace zilmarin
