#include "window/rule/rule_command.h"

#include "window/form/Unit1.h"
#include "window/rule/rule_dialog.h"

namespace zilmarin {

void ChooseGrilleRule(TForm1& form) {
    GrilleRuleDialog dialog(form.Rule(), form.settings_table_width->value(), &form);
    if (dialog.exec() == QDialog::Accepted) {
        form.SetRule(dialog.Chosen());
    }
}

}  // namespace zilmarin
