// Saves a picture of the main window in the middle of an encryption at size 5.
// Usage: zilmarin_screenshot OUTPUT.png [MILLISECONDS_INTO_THE_RUN]
// The language is the program's: LANGUAGE=en zilmarin_screenshot ... for English.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "grille/random_source.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"
#include "window/menus/menu_bar.h"
#include "window/startup/window_arguments.h"
#include "window/text/interface_language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [MILLISECONDS]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const int delay_ms = argc > 2 ? std::atoi(argv[2]) : 6500;
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setQuitOnLastWindowClosed(false);
    const auto language = zilmarin::ChosenInterfaceLanguage({});
    const auto translation =
        zilmarin::InstallInterfaceTranslation(language, zilmarin::TranslationFolders());

    zilmarin::TForm1 form(zilmarin::MakeRandomSource(20261215), zilmarin::BuildMenus);
    form.show();
    form.edit_source_text->SetText(language == zilmarin::InterfaceLanguage::kEnglish
                                       ? QStringLiteral("Turning grille cipher")
                                       : QStringLiteral(u"Шифр поворотной решётки"));

    int status = 1;
    QTimer::singleShot(delay_ms, &form, [&] {
        status = form.grab().save(output) ? 0 : 1;
        form.close();
    });
    QTimer::singleShot(0, &form, [&] { form.Button1->click(); });
    QTimer::singleShot(delay_ms + 100, &application, [] { QApplication::quit(); });
    QApplication::exec();
    if (status != 0) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
    }
    return status;
}
