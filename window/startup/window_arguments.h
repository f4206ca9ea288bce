#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/interface_language.h"
#include "grille/convention.h"

namespace zilmarin {

// What the program's command line asks for:
//   zilmarin [--lang en|ru]                      the window
//   zilmarin [--lang en|ru] --export-stencil KEY [--turn cw|ccw] FILE
//   zilmarin [--lang en|ru] --export-worksheet SET.json FILE.pdf
//   zilmarin --help | --version
// Qt's own options (-platform, -style, …) are let through for Qt to take.
struct WindowArguments {
    enum class Action {
        kOpenWindow,
        kExportStencil,
        kExportWorksheet,
        kShowHelp,
        kShowVersion,
        kRefuse
    };

    Action action = Action::kOpenWindow;
    // --lang, when it names a language the program speaks.
    std::optional<InterfaceLanguage> language;
    // --export-stencil KEY FILE, or --export-worksheet SET FILE (the set's
    // file in `key`).
    QString key;
    QString file;
    TurnDirection turn = TurnDirection::kClockwise;
    // For kRefuse: what is wrong, then how to call the program, in the
    // language installed when the arguments were read.
    QString problem;
    QString hint;
};

class WindowCommandLine {
    Q_DECLARE_TR_FUNCTIONS(WindowCommandLine)

public:
    // Needs no application: the program reads its arguments once before it
    // chooses a platform, and again once its translations are installed.
    static WindowArguments Read(const QStringList& arguments);
    // The text of --help, in the installed language.
    static QString HelpText();
    // The line of --version, as zilmarin-cli prints its own.
    static QString VersionLine();
};

// What the program does without a window: prints help, its version or what is
// wrong with its arguments, or exports a stencil. Returns the exit code (64 for
// arguments it refuses, as sysexits.h has it).
int RunWithoutWindow(const WindowArguments& arguments);

// "--lang en" or "--lang ru" (also "--lang=en") among the arguments wins; else
// the environment, by the rule zilmarin-cli follows too.
InterfaceLanguage ChosenInterfaceLanguage(const QStringList& arguments);

}  // namespace zilmarin
