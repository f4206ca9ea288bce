// Start-up: the random source, the look, the main window, the event loop.
#include <QApplication>
#include <QScreen>

#include "grille/random_source.h"
#include "window/Unit1.h"
#include "window/graphite_style.h"

int main(int argc, char* argv[]) {
    auto random = zilmarin::MakeRandomSource(zilmarin::ClockSeed());
    QApplication application(argc, argv);
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setApplicationName(QStringLiteral(u"Зильмарин"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zilmarin"));

    zilmarin::TForm1 form(std::move(random));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    return QApplication::exec();
}
