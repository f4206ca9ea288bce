/*
 * Runs the two classroom dialogs modally over the form; each dialog lives only until its exec
 * returns.
 */
#include "window/classroom/classroom_commands.h"

#include "window/classroom/check_dialog.h"
#include "window/classroom/worksheet_dialog.h"
#include "window/form/Unit1.h"

namespace zilmarin {

void MakeWorksheets(TForm1& form) {
    WorksheetDialog dialog(&form);
    dialog.exec();
}

void CheckStudentAnswer(TForm1& form) {
    CheckDialog dialog(&form);
    dialog.exec();
}

}  // namespace zilmarin
