// Start-up: the command line, the random source, the look, the main window, the
// event loop; or, for --help, --version, arguments it refuses and
// --export-stencil, an answer with no window at all.
#include <QApplication>

#include "grille/random_source.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"
#include "window/menus/menu_bar.h"
#include "window/startup/window_arguments.h"
#include "window/text/interface_language.h"

namespace {
QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}
}  // namespace

int main(int argc, char* argv[]) {
    // Read before any application exists: what is asked decides whether a
    // display is needed at all.
    const zilmarin::WindowArguments asked =
        zilmarin::WindowCommandLine::Read(ArgumentsOf(argc, argv));
    const zilmarin::InterfaceLanguage language =
        asked.language.value_or(zilmarin::LanguageFromEnvironment());
    if (asked.action != zilmarin::WindowArguments::Action::kOpenWindow) {
        // Answers and worksheets are for terminals and scripts too, on machines
        // with no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication application(argc, argv);
        const auto installed =
            zilmarin::InstallInterfaceLanguage(language, zilmarin::TranslationFolders());
        // Read again, so that the messages come in the language now installed.
        return zilmarin::RunWithoutWindow(
            zilmarin::WindowCommandLine::Read(QCoreApplication::arguments()));
    }
    auto random = zilmarin::MakeRandomSource(zilmarin::ClockSeed());
    QApplication application(argc, argv);
    zilmarin::ApplyGraphiteStyle(application);
    const auto installed =
        zilmarin::InstallInterfaceLanguage(language, zilmarin::TranslationFolders());
    // X11 takes the window's class from the application's name, in Latin-1: an
    // ASCII name reads the same in every window manager. The window's title
    // and the desktop entry carry the Russian name.
    QApplication::setApplicationName(QStringLiteral("Zilmarin"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZILMARIN_APP_ID));

    // The window centres itself on the screen by its outer frame as it opens.
    zilmarin::TForm1 form(std::move(random), zilmarin::BuildMenus);
    form.show();
    return QApplication::exec();
}
