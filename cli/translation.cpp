#include "cli/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zilmarin::cli {

namespace {
constexpr const char* kDomain = "zilmarin-cli";
InterfaceLanguage chosen = InterfaceLanguage::kRussian;

// share/locale beside the folder of the running program: the install's, or the
// build tree's, where the catalogue is built beside the tool's folder.
std::string CatalogueFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "/usr/share/locale";
    }
    return (program.parent_path().parent_path() / "share" / "locale").string();
}
}  // namespace

void SetUpTranslation(InterfaceLanguage language) {
    chosen = language;
    if (language == InterfaceLanguage::kRussian) {
        return;  // the texts are written in Russian: nothing to look up
    }
    // gettext looks up nothing in the C locale, and a machine may lack the
    // user's own locale: then the built-in UTF-8 one does.
    const char* messages_locale = std::setlocale(LC_MESSAGES, "");
    if (messages_locale == nullptr || std::string_view(messages_locale) == "C" ||
        std::string_view(messages_locale) == "POSIX") {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    setenv("LANGUAGE", "en", 1);
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

InterfaceLanguage ChosenLanguage() {
    return chosen;
}

std::string Tr(const char* russian) {
    if (chosen == InterfaceLanguage::kRussian) {
        return russian;
    }
    return dgettext(kDomain, russian);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++at;
                continue;
            }
        }
        text += pattern[at];
    }
    return text;
}

}  // namespace zilmarin::cli
