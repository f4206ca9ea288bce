// Saves the pictures of the classroom commands for the README: a run held at a
// step with the «Прогон» menu open, the help page, and a printed stencil.
// Usage: zilmarin_classroom_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "grille/key_format.h"
#include "grille/random_source.h"
#include "presentation/step_display.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"
#include "window/help/help_window.h"
#include "window/menus/menu_bar.h"
#include "window/paper/drawing_painter.h"
#include "window/paper/stencil_export.h"

namespace {
bool Save(const QPixmap& picture, const QDir& folder, const char* name) {
    const bool saved = picture.save(folder.filePath(QString::fromLatin1(name)));
    if (!saved) {
        std::fprintf(stderr, "could not save %s\n", name);
    }
    return saved;
}

// The window with its open menu drawn where it pops up.
QPixmap WithMenu(QWidget& window, QMenu& menu) {
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(menu.pos()), menu.grab());
    return picture;
}

// The stencil's page as it comes out of the printer, three pixels to the millimetre.
QPixmap PrintedStencil(const zilmarin::Stencil& stencil) {
    constexpr double kPixelsPerMm = 3;
    const zilmarin::paper::StencilSheet sheet =
        zilmarin::WindowStencilSheet(stencil.Side(), zilmarin::paper::StencilSheet::kDefaultCellMm,
                                     zilmarin::TurnDirection::kClockwise);
    const QSizeF margin(8, 8);
    const QSizeF page = QSizeF(sheet.ContentWidthMm(), sheet.ContentHeightMm()) + 2 * margin;
    QPixmap picture((page * kPixelsPerMm).toSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    zilmarin::UseHundredthsOfMm(painter, kPixelsPerMm);
    zilmarin::PaintDrawing(painter, sheet.StencilPage(stencil),
                           QPointF(margin.width(), margin.height()));
    return picture;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    zilmarin::ApplyGraphiteStyle(application);
    QApplication::setQuitOnLastWindowClosed(false);

    zilmarin::TForm1 form(zilmarin::MakeRandomSource(20261215), zilmarin::BuildMenus);
    form.show();
    form.settings_animation_speed->setValue(90);
    form.edit_source_text->SetText(QStringLiteral(u"Шифр поворотной решётки"));
    zilmarin::StepDisplay& steps = form.Steps();

    int status = 0;
    // Held while the text is written through the stencil.
    QObject::connect(&steps, &zilmarin::StepDisplay::StepShown, &form, [&](int shown) {
        if (shown == 150) {
            steps.Hold();
        }
    });
    QObject::connect(
        &steps, &zilmarin::StepDisplay::RunStateChanged, &form, [&](zilmarin::RunState state) {
            if (state != zilmarin::RunState::kHeld) {
                return;
            }
            QMenu& run_menu = *form.Menus().run;
            QTimer::singleShot(200, &form,
                               [&] { form.menuBar()->setActiveAction(run_menu.menuAction()); });
            QTimer::singleShot(600, &form, [&] {
                status |= Save(WithMenu(form, run_menu), folder, "paused.png") ? 0 : 1;
                run_menu.close();
                zilmarin::ShowHowItWorks(form);
                if (auto* help = form.findChild<QWidget*>(QStringLiteral("help_window"))) {
                    help->resize(760, 1100);
                }
            });
            QTimer::singleShot(1000, &form, [&] {
                auto* help = form.findChild<QWidget*>(QStringLiteral("help_window"));
                status |= help != nullptr && Save(help->grab(), folder, "help.png") ? 0 : 1;
                form.close();  // ends the held run at once
            });
        });
    const auto key = zilmarin::ParseKey(
        u"10010000000000100110000001100110010000000100000001001001000000101100100110000001000000100"
        u"00100100010");
    status |= Save(PrintedStencil(*key.stencil), folder, "stencil.png") ? 0 : 1;

    QTimer::singleShot(0, &form, [&] { form.Button1->click(); });
    QTimer::singleShot(0, &application, [&] {
        // The run ends when the window closes; then the program does.
        QTimer::singleShot(60000, &application, [] { QApplication::quit(); });
    });
    QObject::connect(&steps, &zilmarin::StepDisplay::RunStateChanged, &application,
                     [&](zilmarin::RunState state) {
                         if (state == zilmarin::RunState::kIdle) {
                             QTimer::singleShot(0, &application, [] { QApplication::quit(); });
                         }
                     });
    QApplication::exec();
    return status;
}
