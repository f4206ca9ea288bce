// The menu bar: Файл, Вид, Прогон, Анализ, Справка, each command with its shortcut.
#include "window/menus/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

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
// shown in the menu; recorded with what it is to the run control.
template <typename Work>
QAction* AddCommand(FormMenus& menus, QMenu* menu, FormCommand command, const QString& text,
                    const char* name, QList<QKeySequence> shortcuts, TForm1& form, Work work) {
    // The menu owns the action; the pointers kept in the form's menus do not.
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // An empty list is allowed and leaves the command to the menu alone, as with the About box.
    action->setShortcuts(shortcuts);
    // The shortcuts act wherever the keyboard is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    // Menu clicks and shortcuts both arrive through this signal. The form is the connection's
    // context, so the work is not called once the form is gone.
    QObject::connect(action, &QAction::triggered, &form, std::move(work));
    // This record is what BuildMenus and ShowRunState go through later. An action added to a menu
    // by other means would be missed by both.
    menus.commands.emplace_back(command, action);
    return action;
}

// The board's zoom with the keys every desktop program zooms with (Ctrl+= too:
// it is Ctrl++ without Shift), and full screen on F11, left with Esc too.
void BuildViewMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    // The handlers run long after this function has returned, so they capture the pointer by
    // value.
    BoardView* const view = &form.View();
    menus.view = bar.addMenu(MenuTexts::tr("&Вид"));
    menus.view->setObjectName(QStringLiteral("menu_view"));
    menus.zoom_in = AddCommand(
        menus, menus.view, FormCommand::kZoom, MenuTexts::tr("&Крупнее"), "action_zoom_in",
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, form,
        [view] { view->ZoomIn(); });
    menus.zoom_out = AddCommand(menus, menus.view, FormCommand::kZoom, MenuTexts::tr("&Мельче"),
                                "action_zoom_out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, form,
                                [view] { view->ZoomOut(); });
    menus.actual_size =
        AddCommand(menus, menus.view, FormCommand::kZoom, MenuTexts::tr("&Обычный размер"),
                   "action_actual_size", {QKeySequence(Qt::CTRL | Qt::Key_0)}, form,
                   [view] { view->ActualSize(); });
    menus.fit_board =
        AddCommand(menus, menus.view, FormCommand::kZoom, MenuTexts::tr("&Вся доска на виду"),
                   "action_fit_board", {QKeySequence(Qt::CTRL | Qt::Key_9)}, form,
                   [view] { view->FitBoard(); });
    menus.view->addSeparator();
    menus.full_screen =
        AddCommand(menus, menus.view, FormCommand::kFullScreen, MenuTexts::tr("Во весь &экран"),
                   "action_full_screen", {QKeySequence(Qt::Key_F11)}, form,
                   [view] { view->ToggleFullScreen(); });
    // A click flips the check mark by itself; the handler below then sets it to what the view
    // reports.
    menus.full_screen->setCheckable(true);
    QAction* const full_screen = menus.full_screen;
    // Full screen may also change by other ways than this command, so the mark follows the view's
    // signal. Setting it does not emit triggered, so the view is not toggled a second time.
    QObject::connect(view, &BoardView::FullScreenChanged, full_screen, [full_screen](bool on) {
        full_screen->setChecked(on);
        if (on) {
            // Esc belongs to this command only while full screen is on; at other times the key
            // stays free for the rest of the window. F11 stays first, as the first shortcut is the
            // one shown in the menu.
            full_screen->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
        } else {
            full_screen->setShortcuts({QKeySequence(Qt::Key_F11)});
        }
    });
}

// One command serves both directions, so its text has to tell which of them a press will take.
QString PauseText(RunState state) {
    return ShownAsHeld(state) ? MenuTexts::tr("&Продолжить") : MenuTexts::tr("&Пауза");
}

void BuildFileMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    // A pointer for the handlers to copy, since they outlive this call.
    TForm1* const window = &form;
    menus.file = bar.addMenu(MenuTexts::tr("&Файл"));
    menus.file->setObjectName(QStringLiteral("menu_file"));
    menus.open_text =
        AddCommand(menus, menus.file, FormCommand::kOpenText, MenuTexts::tr("&Открыть текст…"),
                   "action_open_text", {QKeySequence(Qt::CTRL | Qt::Key_O)}, form,
                   [window] { OpenText(*window); });
    menus.save_key_and_cryptogram = AddCommand(
        menus, menus.file, FormCommand::kSaveKeyAndCryptogram,
        MenuTexts::tr("&Сохранить ключ и криптограмму…"), "action_save",
        {QKeySequence(Qt::CTRL | Qt::Key_S)}, form, [window] { SaveKeyAndCryptogram(*window); });
    menus.file->addSeparator();
    menus.print_stencil =
        AddCommand(menus, menus.file, FormCommand::kPrintStencil,
                   MenuTexts::tr("&Печать трафарета…"), "action_print_stencil",
                   {QKeySequence(Qt::CTRL | Qt::Key_P)}, form, [window] { PrintStencil(*window); });
    menus.export_stencil = AddCommand(menus, menus.file, FormCommand::kExportStencil,
                                      MenuTexts::tr("&Экспорт трафарета…"), "action_export_stencil",
                                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, form,
                                      [window] { ExportStencil(*window); });
    menus.worksheets = AddCommand(menus, menus.file, FormCommand::kWorksheets,
                                  MenuTexts::tr("&Задания для класса…"), "action_worksheets",
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}, form,
                                  [window] { MakeWorksheets(*window); });
    menus.file->addSeparator();
    // Closes the window instead of quitting the application, so leaving by the menu passes through
    // the same close event as the window's own button.
    menus.exit =
        AddCommand(menus, menus.file, FormCommand::kExit, MenuTexts::tr("В&ыход"), "action_exit",
                   {QKeySequence(Qt::CTRL | Qt::Key_Q)}, form, [window] { window->close(); });
}

// F8 and F10 as in the usual debuggers (pause or go on, one step); the Pause
// key too. None of them types into a field, wherever the keyboard is.
void BuildRunMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    TForm1* const window = &form;
    menus.run = bar.addMenu(MenuTexts::tr("&Прогон"));
    menus.run->setObjectName(QStringLiteral("menu_run"));
    // Sits in this menu but is not one of the three commands that ShowRunState switches; whether
    // it waits for a run to end is decided by LockedWhileBusy, as for the other commands.
    menus.grille_rule =
        AddCommand(menus, menus.run, FormCommand::kGrilleRule, MenuTexts::tr("Правило &решётки…"),
                   "action_grille_rule", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, form,
                   [window] { ChooseGrilleRule(*window); });
    menus.run->addSeparator();
    // Built with the text for the idle state; ShowRunState renames it as runs start, pause and go
    // on.
    menus.pause_or_continue = AddCommand(
        menus, menus.run, FormCommand::kPauseOrContinue, PauseText(RunState::kIdle),
        "action_pause_or_continue", {QKeySequence(Qt::Key_F8), QKeySequence(Qt::Key_Pause)}, form,
        [window] { window->Steps().Command(RunCommand::kPauseOrContinue); });
    // The three run commands only hand a request to the step display. The menu keeps no run state
    // of its own and learns of changes through RunStateChanged.
    menus.next_step =
        AddCommand(menus, menus.run, FormCommand::kNextStep, MenuTexts::tr("&Следующий шаг"),
                   "action_next_step", {QKeySequence(Qt::Key_F10)}, form,
                   [window] { window->Steps().Command(RunCommand::kNextStep); });
    menus.finish =
        AddCommand(menus, menus.run, FormCommand::kFinish, MenuTexts::tr("&Завершить без пауз"),
                   "action_finish", {QKeySequence(Qt::Key_F9)}, form,
                   [window] { window->Steps().Command(RunCommand::kFinish); });
}

// Commands that study a cryptogram without its key.
void BuildAnalysisMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    TForm1* const window = &form;
    menus.analysis = bar.addMenu(MenuTexts::tr("&Анализ"));
    menus.analysis->setObjectName(QStringLiteral("menu_analysis"));
    // Has no field of its own in the menus: it is reached through the list of commands or by its
    // object name.
    AddCommand(menus, menus.analysis, FormCommand::kCrackCryptogram,
               MenuTexts::tr("&Взломать криптограмму…"), "action_crack_cryptogram",
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}, form,
               [window] { CrackCryptogram(*window); });
    menus.check_answer = AddCommand(menus, menus.analysis, FormCommand::kCheckAnswer,
                                    MenuTexts::tr("&Проверить ответ…"), "action_check_answer",
                                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, form,
                                    [window] { CheckStudentAnswer(*window); });
}

void BuildHelpMenu(QMenuBar& bar, TForm1& form, FormMenus& menus) {
    TForm1* const window = &form;
    menus.help = bar.addMenu(MenuTexts::tr("&Справка"));
    menus.help->setObjectName(QStringLiteral("menu_help"));
    menus.how_it_works =
        AddCommand(menus, menus.help, FormCommand::kHowItWorks,
                   MenuTexts::tr("&Как работает поворотная решётка"), "action_how_it_works",
                   {QKeySequence(Qt::Key_F1)}, form, [window] { ShowHowItWorks(*window); });
    // No shortcut, hence the empty list.
    menus.about = AddCommand(menus, menus.help, FormCommand::kAbout, MenuTexts::tr("&О программе"),
                             "action_about", {}, form, [window] { ShowAbout(*window); });
}
}  // namespace

// Builds all menus, then derives what depends on the full list of commands, and last ties the run
// commands to the run's state. The caller has to store the result in the form before a run changes
// state, because the handler connected here reads it from there.
FormMenus BuildMenus(QMenuBar& bar, TForm1& form) {
    FormMenus menus;
    // The order of these calls is the order of the menus in the bar.
    BuildFileMenu(bar, form, menus);
    BuildViewMenu(bar, form, menus);
    BuildRunMenu(bar, form, menus);
    BuildAnalysisMenu(bar, form, menus);
    BuildHelpMenu(bar, form, menus);
    // The run control says which commands wait for the window to be idle.
    for (const auto& [command, action] : menus.commands) {
        // Filled once all menus exist, since commands from each of them may be locked. A new
        // command joins by what LockedWhileBusy says of it, with nothing to add here.
        if (LockedWhileBusy(command)) {
            menus.between_runs.push_back(action);
        }
    }
    // Takes only the bar, so it comes after the menus have been put there.
    ReachMenusInEveryLayout(bar);
    // No signal has come yet, so the first state is applied by hand; otherwise the run commands
    // would stay enabled before any run.
    ShowRunState(menus, RunState::kIdle);
    // The form keeps the menus it is given, and they follow each run.
    TForm1* const window = &form;
    // The handler asks the form for its menus on every change. Capturing the local variable by
    // reference would leave it dangling after the return.
    QObject::connect(&form.Steps(), &StepDisplay::RunStateChanged, &form,
                     [window](RunState state) { ShowRunState(window->Menus(), state); });
    return menus;
}

// Changes only the three run commands and the Analysis menu's own entry. It may be called
// repeatedly with the same state, as it sets each value outright and toggles nothing.
void ShowRunState(const FormMenus& menus, RunState state) {
    menus.pause_or_continue->setText(PauseText(state));
    for (QAction* const command : {menus.pause_or_continue, menus.next_step, menus.finish}) {
        // Goes back from the action to the command it was recorded with, which is what the run
        // control judges by. The result is used without a check for the end of the list, so all
        // three actions must have been made by AddCommand.
        const auto found =
            std::find_if(menus.commands.begin(), menus.commands.end(),
                         [command](const auto& entry) { return entry.second == command; });
        // Disabling an action also silences its shortcuts, so F8, F9 and F10 follow the same rule
        // as the menu entries.
        command->setEnabled(CommandEnabled(found->first, state));
    }
    // An empty menu opens on nothing: it waits for its first command.
    menus.analysis->menuAction()->setEnabled(!menus.analysis->isEmpty());
}

}  // namespace zilmarin
