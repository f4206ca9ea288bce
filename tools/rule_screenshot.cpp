// Saves a picture of the main window held in an encryption under another rule
// of the grille, its title naming the rule.
// Usage: zilmarin_rule_screenshot OUTPUT.png ccw|backwards|odd [STEP]
// The language is the program's: LANGUAGE=en zilmarin_rule_screenshot ... for English.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "grille/random_source.h"
#include "presentation/step_display.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"
#include "window/menus/menu_bar.h"
#include "window/startup/window_arguments.h"
#include "window/text/interface_language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png ccw|backwards|odd [STEP]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    zilmarin::GrilleRule rule;
    if (std::strcmp(argv[2], "ccw") == 0) {
        rule.turn = zilmarin::TurnDirection::kCounterClockwise;
    } else if (std::strcmp(argv[2], "backwards") == 0) {
        rule.backwards = true;
    } else if (std::strcmp(argv[2], "odd") == 0) {
        rule.odd_side = true;
        rule.centre = zilmarin::CentreCell::kLastCharacter;
    } else {
        std::fprintf(stderr, "no such rule: %s\n", argv[2]);
        return 2;
    }
    const int hold_at = argc > 3 ? std::atoi(argv[3]) : 80;
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setQuitOnLastWindowClosed(false);
    const auto language = zilmarin::ChosenInterfaceLanguage({});
    const auto translation =
        zilmarin::InstallInterfaceTranslation(language, zilmarin::TranslationFolders());

    zilmarin::TForm1 form(zilmarin::MakeRandomSource(20270103), zilmarin::BuildMenus);
    form.show();
    form.settings_animation_speed->setValue(90);
    form.settings_table_width->setValue(rule.odd_side ? 2 : 3);
    form.SetRule(rule);
    form.edit_source_text->SetText(language == zilmarin::InterfaceLanguage::kEnglish
                                       ? QStringLiteral("Meet me at the mill")
                                       : QStringLiteral(u"Встреча у мельницы"));
    zilmarin::StepDisplay& steps = form.Steps();
    int status = 1;
    QObject::connect(&steps, &zilmarin::StepDisplay::StepShown, &form, [&](int shown) {
        if (shown == hold_at) {
            steps.Hold();
            QTimer::singleShot(300, &form, [&] {
                status = form.grab().save(output) ? 0 : 1;
                form.close();  // ends the held run at once
            });
        }
    });
    QObject::connect(&steps, &zilmarin::StepDisplay::RunStateChanged, &application,
                     [&](zilmarin::RunState state) {
                         if (state == zilmarin::RunState::kIdle) {
                             QTimer::singleShot(0, &application, [] { QApplication::quit(); });
                         }
                     });
    QTimer::singleShot(0, &form, [&] { form.Button1->click(); });
    QTimer::singleShot(60000, &application, [] { QApplication::quit(); });
    QApplication::exec();
    if (status != 0) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
    }
    return status;
}
