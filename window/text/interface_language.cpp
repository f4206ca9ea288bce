#include "window/text/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zilmarin {

namespace {
const QString kTranslationFile = QStringLiteral("zilmarin_en.qm");
}  // namespace

QStringList TranslationFolders() {
    const QString program_folder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(program_folder + QStringLiteral("/../share/zilmarin/translations")),
            program_folder};
}

std::unique_ptr<QTranslator> InstallInterfaceTranslation(InterfaceLanguage language,
                                                         const QStringList& folders) {
    if (language == InterfaceLanguage::kRussian) {
        return nullptr;
    }
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(kTranslationFile, folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator;
        }
    }
    return nullptr;
}

std::unique_ptr<QTranslator> InstallQtTranslation(InterfaceLanguage language) {
    const QString name = language == InterfaceLanguage::kEnglish ? QStringLiteral("qtbase_en")
                                                                 : QStringLiteral("qtbase_ru");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

QLocale LocaleOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::kEnglish
               ? QLocale(QLocale::English, QLocale::UnitedStates)
               : QLocale(QLocale::Russian, QLocale::Russia);
}

InterfaceLanguage LanguageOf(const QLocale& locale) {
    return locale.language() == QLocale::English ? InterfaceLanguage::kEnglish
                                                 : InterfaceLanguage::kRussian;
}

InstalledLanguage InstallInterfaceLanguage(InterfaceLanguage language, const QStringList& folders) {
    QLocale::setDefault(LocaleOf(language));
    return {InstallInterfaceTranslation(language, folders), InstallQtTranslation(language)};
}

}  // namespace zilmarin
