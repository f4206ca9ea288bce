// The menu bar: Файл, Вид, Прогон, Анализ, Справка, each command with its shortcut.
#include "window/menus/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "presentation/step_display.h"
#include "window/classroom/classroom_commands.h"
#include "window/files/file_commands.h"
#include "window/form/Unit1.h"
#include "window/form/board_view.h"
#include "window/help/help_window.h"
#include "window/menus/menu_keys.h"
#include "window/paper/stencil_commands.h"
#include "window/rule/rule_command.h"
#include "window/solve/solve_command.h"

namespace zilmarin {

namespace {
// A command with its name for automation and its shortcuts, the first of them
// shown in the menu.
template <typename Work>
QAction* AddCommand(QMenu* menu, const QString& text, const char* name,
                    QList<QKeySequence> shortcuts, TForm1& form, Work work) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    // The shortcuts act wherever the keyboard is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, std::move(work));
    return action;
}

// The board's zoom with the keys every desktop program zooms with (Ctrl+= too:
// it is Ctrl++ without Shift), and full screen on F11, left with Esc too.
void BuildViewMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    BoardView* const view = &form.View();
    menus.view = bar.addMenu(MenuTexts::tr("&Вид"));
    menus.view->setObjectName(QStringLiteral("menu_view"));
    menus.zoom_in =
        AddCommand(menus.view, MenuTexts::tr("&Крупнее"), "action_zoom_in",
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   form, [view] { view->ZoomIn(); });
    menus.zoom_out =
        AddCommand(menus.view, MenuTexts::tr("&Мельче"), "action_zoom_out",
                   {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, form, [view] { view->ZoomOut(); });
    menus.actual_size =
        AddCommand(menus.view, MenuTexts::tr("&Обычный размер"), "action_actual_size",
                   {QKeySequence(Qt::CTRL | Qt::Key_0)}, form, [view] { view->ActualSize(); });
    menus.fit_board =
        AddCommand(menus.view, MenuTexts::tr("&Вся доска на виду"), "action_fit_board",
                   {QKeySequence(Qt::CTRL | Qt::Key_9)}, form, [view] { view->FitBoard(); });
    menus.view->addSeparator();
    menus.full_screen =
        AddCommand(menus.view, MenuTexts::tr("Во весь &экран"), "action_full_screen",
                   {QKeySequence(Qt::Key_F11)}, form, [view] { view->ToggleFullScreen(); });
    menus.full_screen->setCheckable(true);
    QAction* const full_screen = menus.full_screen;
    QObject::connect(view, &BoardView::FullScreenChanged, full_screen, [full_screen](bool on) {
        full_screen->setChecked(on);
        if (on) {
            full_screen->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
        } else {
            full_screen->setShortcuts({QKeySequence(Qt::Key_F11)});
        }
    });
}

QString PauseText(RunState state) {
    return state == RunState::kPaused ? MenuTexts::tr("&Продолжить") : MenuTexts::tr("&Пауза");
}
}  // namespace

FormMenus BuildMenus(QMenuBar& bar, TForm1& form) {
    FormMenus menus;
    TForm1* const window = &form;

    menus.file = bar.addMenu(MenuTexts::tr("&Файл"));
    menus.file->setObjectName(QStringLiteral("menu_file"));
    menus.open_text =
        AddCommand(menus.file, MenuTexts::tr("&Открыть текст…"), "action_open_text",
                   {QKeySequence(Qt::CTRL | Qt::Key_O)}, form, [window] { OpenText(*window); });
    menus.save_key_and_cryptogram = AddCommand(
        menus.file, MenuTexts::tr("&Сохранить ключ и криптограмму…"), "action_save",
        {QKeySequence(Qt::CTRL | Qt::Key_S)}, form, [window] { SaveKeyAndCryptogram(*window); });
    menus.file->addSeparator();
    menus.print_stencil =
        AddCommand(menus.file, MenuTexts::tr("&Печать трафарета…"), "action_print_stencil",
                   {QKeySequence(Qt::CTRL | Qt::Key_P)}, form, [window] { PrintStencil(*window); });
    menus.export_stencil =
        AddCommand(menus.file, MenuTexts::tr("&Экспорт трафарета…"), "action_export_stencil",
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, form,
                   [window] { ExportStencil(*window); });
    menus.worksheets =
        AddCommand(menus.file, MenuTexts::tr("&Задания для класса…"), "action_worksheets",
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}, form,
                   [window] { MakeWorksheets(*window); });
    menus.file->addSeparator();
    menus.exit =
        AddCommand(menus.file, MenuTexts::tr("В&ыход"), "action_exit",
                   {QKeySequence(Qt::CTRL | Qt::Key_Q)}, form, [window] { window->close(); });
    menus.between_runs = {menus.open_text, menus.save_key_and_cryptogram, menus.print_stencil,
                          menus.export_stencil};

    BuildViewMenu(bar, form, menus);

    // F8 and F10 as in the usual debuggers (pause or go on, one step); the Pause
    // key too. None of them types into a field, wherever the keyboard is.
    menus.run = bar.addMenu(MenuTexts::tr("&Прогон"));
    menus.run->setObjectName(QStringLiteral("menu_run"));
    menus.grille_rule =
        AddCommand(menus.run, MenuTexts::tr("Правило &решётки…"), "action_grille_rule",
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, form,
                   [window] { ChooseGrilleRule(*window); });
    menus.between_runs.push_back(menus.grille_rule);
    menus.run->addSeparator();
    menus.pause_or_continue =
        AddCommand(menus.run, PauseText(RunState::kIdle), "action_pause_or_continue",
                   {QKeySequence(Qt::Key_F8), QKeySequence(Qt::Key_Pause)}, form, [window] {
                       StepDisplay& steps = window->Steps();
                       if (steps.State() == RunState::kPaused) {
                           steps.Resume();
                       } else {
                           steps.Hold();
                       }
                   });
    menus.next_step =
        AddCommand(menus.run, MenuTexts::tr("&Следующий шаг"), "action_next_step",
                   {QKeySequence(Qt::Key_F10)}, form, [window] { window->Steps().StepOnce(); });
    menus.finish =
        AddCommand(menus.run, MenuTexts::tr("&Завершить без пауз"), "action_finish",
                   {QKeySequence(Qt::Key_F9)}, form, [window] { window->Steps().Finish(); });

    // Commands that study a cryptogram without its key: each is added here, and
    // to between_runs when a run must not be under way while it works.
    menus.analysis = bar.addMenu(MenuTexts::tr("&Анализ"));
    menus.analysis->setObjectName(QStringLiteral("menu_analysis"));
    menus.between_runs.push_back(
        AddCommand(menus.analysis, MenuTexts::tr("&Взломать криптограмму…"),
                   "action_crack_cryptogram", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
                   form, [window] { CrackCryptogram(*window); }));
    menus.check_answer =
        AddCommand(menus.analysis, MenuTexts::tr("&Проверить ответ…"), "action_check_answer",
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, form,
                   [window] { CheckStudentAnswer(*window); });

    menus.help = bar.addMenu(MenuTexts::tr("&Справка"));
    menus.help->setObjectName(QStringLiteral("menu_help"));
    menus.how_it_works = AddCommand(menus.help, MenuTexts::tr("&Как работает поворотная решётка"),
                                    "action_how_it_works", {QKeySequence(Qt::Key_F1)}, form,
                                    [window] { ShowHowItWorks(*window); });
    menus.about = AddCommand(menus.help, MenuTexts::tr("&О программе"), "action_about", {}, form,
                             [window] { ShowAbout(*window); });

    ReachMenusInEveryLayout(bar);
    ShowRunState(menus, RunState::kIdle);
    return menus;
}

void ShowRunState(const FormMenus& menus, RunState state) {
    const bool stoppable = state == RunState::kRunning || state == RunState::kPaused;
    menus.pause_or_continue->setText(PauseText(state));
    menus.pause_or_continue->setEnabled(stoppable);
    menus.next_step->setEnabled(stoppable);
    menus.finish->setEnabled(stoppable);
    // An empty menu opens on nothing: it waits for its first command.
    menus.analysis->menuAction()->setEnabled(!menus.analysis->isEmpty());
}

}  // namespace zilmarin
