#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "window/startup/window_arguments.h"
#include "window/text/interface_language.h"

// What the language tests share: the language variables set for one case, the
// language installed as the program installs it, and the program started.
namespace zilmarin::testing {

inline constexpr std::array<const char*, 4> kLanguageVariables = {"LANGUAGE", "LC_ALL",
                                                                  "LC_MESSAGES", "LANG"};

using Environment = std::map<QByteArray, QByteArray>;

// Sets the language variables for one case, the others unset, and puts back
// what the test program started with.
class LanguageEnvironment {
public:
    explicit LanguageEnvironment(const Environment& values);
    ~LanguageEnvironment();
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// The translation as the program installs it at start-up, from the build tree.
std::unique_ptr<QTranslator> StartUpIn(const Environment& environment);

// The language as the program sets it up at start-up, and the default locale
// put back afterwards.
class StartedIn {
public:
    explicit StartedIn(InterfaceLanguage language);
    ~StartedIn() { QLocale::setDefault(locale_before_); }
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;

    const InstalledLanguage& Installed() const { return installed_; }

private:
    QLocale locale_before_;
    InstalledLanguage installed_;
};

// The program started with the arguments and the language variables, with no
// display: what it printed, and its exit code.
struct ProgramRun {
    int exit_code = -1;
    QString out;
    QString errors;
};
ProgramRun RunProgram(const Environment& environment, const QStringList& arguments);

// A message as a box shows it: its CR as a line break.
QString Shown(QString message);

}  // namespace zilmarin::testing
