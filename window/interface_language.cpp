#include "window/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <initializer_list>
#include <optional>

namespace zilmarin {

namespace {
const QString kTranslationFile = QStringLiteral("zilmarin_en.qm");

bool IsEnglish(const QString& language) {
    return language == u"en" || language.startsWith(u"en_") || language.startsWith(u"en.") ||
           language.startsWith(u"en@");
}

// The value of the first variable that is set and not empty; of LANGUAGE, only
// its first entry, the one gettext tries first.
QString FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value.section(u':', 0, 0);
        }
    }
    return {};
}

std::optional<InterfaceLanguage> AskedOnCommandLine(const QStringList& arguments) {
    QString asked;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == u"--lang" && at + 1 < arguments.size()) {
            asked = arguments[at + 1];
        } else if (arguments[at].startsWith(u"--lang=")) {
            asked = arguments[at].mid(7);
        }
    }
    if (asked == u"en") {
        return InterfaceLanguage::kEnglish;
    }
    if (asked == u"ru") {
        return InterfaceLanguage::kRussian;
    }
    return std::nullopt;
}
}  // namespace

InterfaceLanguage ChosenInterfaceLanguage(const QStringList& arguments) {
    if (const auto asked = AskedOnCommandLine(arguments)) {
        return *asked;
    }
    return IsEnglish(FirstSet({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}))
               ? InterfaceLanguage::kEnglish
               : InterfaceLanguage::kRussian;
}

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

}  // namespace zilmarin
