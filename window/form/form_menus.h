#pragma once

#include <utility>
#include <vector>

#include "common/run_control/run_control.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zilmarin {

class TForm1;

// The window's menus and their commands.
struct FormMenus {
    QMenu* file = nullptr;
    QAction* open_text = nullptr;
    QAction* save_key_and_cryptogram = nullptr;
    QAction* print_stencil = nullptr;
    QAction* export_stencil = nullptr;
    QAction* worksheets = nullptr;
    QAction* exit = nullptr;

    QMenu* view = nullptr;
    QAction* zoom_in = nullptr;
    QAction* zoom_out = nullptr;
    QAction* actual_size = nullptr;
    QAction* fit_board = nullptr;
    QAction* full_screen = nullptr;

    QMenu* run = nullptr;
    QAction* grille_rule = nullptr;
    QAction* pause_or_continue = nullptr;
    QAction* next_step = nullptr;
    QAction* finish = nullptr;

    QMenu* analysis = nullptr;
    QAction* check_answer = nullptr;

    QMenu* help = nullptr;
    QAction* how_it_works = nullptr;
    QAction* about = nullptr;

    // Each command with what it is to the run control.
    std::vector<std::pair<FormCommand, QAction*>> commands;
    // Commands for between runs, locked while the window is busy (a run or a
    // solve) as the two buttons are: they would open a dialog that stalls the
    // run, change a field under the work or take a half-made result.
    std::vector<QAction*> between_runs;
};

// Fills the form's menu bar and binds each command to its work on the form.
// The commands reach into the rooms above the form (files, paper, solve, …),
// so the form is handed the builder rather than knowing it: the menus' room
// gives BuildMenus.
using MenuBuilder = FormMenus (*)(QMenuBar& bar, TForm1& form);

}  // namespace zilmarin
