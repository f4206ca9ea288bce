#pragma once

#include <QCoreApplication>

#include "common/run_control/run_control.h"
#include "window/form/form_menus.h"

namespace zilmarin {

class TForm1;

// Fills the window's menu bar, each command bound to its work on the window,
// and keeps the run commands enabled as the run's state has them.
FormMenus BuildMenus(QMenuBar& bar, TForm1& form);

// Enables the run commands (pause, step, finish) as the run control has them in
// the run's state.
void ShowRunState(const FormMenus& menus, RunState state);

// The texts of the menus, for translation.
class MenuTexts {
    Q_DECLARE_TR_FUNCTIONS(MenuTexts)
};

}  // namespace zilmarin
