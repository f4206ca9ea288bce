// Start-up: the random source, the look, the main window, the event loop.
#include <QApplication>

#include "grille/random_source.h"
#include "window/Unit1.h"
#include "window/graphite_style.h"

int main(int argc, char* argv[]) {
    auto random = zilmarin::MakeRandomSource(zilmarin::ClockSeed());
    QApplication application(argc, argv);
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setApplicationName(QStringLiteral(u"Зильмарин"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zilmarin"));

    // The window centres itself on the screen by its outer frame as it opens.
    zilmarin::TForm1 form(std::move(random));
    form.show();
    return QApplication::exec();
}
