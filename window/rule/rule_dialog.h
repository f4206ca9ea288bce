#pragma once

#include <QDialog>

#include "grille/convention.h"

class QLabel;
class QRadioButton;

namespace zilmarin {

// Прогон → «Правило решётки…»: how the board plays the grille beside its size:
// the stencil's turn, whether the message is written backwards as a whole, an
// even side 2N or an odd one 2N + 1, and what becomes of an odd board's centre.
// The line under the choices says the rule for the size the slider has.
class GrilleRuleDialog : public QDialog {
    Q_OBJECT

public:
    GrilleRuleDialog(const GrilleRule& rule, int size, QWidget* parent);

    GrilleRule Chosen() const;

private:
    void ShowChoice();

    int size_;
    QRadioButton* clockwise_;
    QRadioButton* counter_clockwise_;
    QRadioButton* forwards_;
    QRadioButton* backwards_;
    QRadioButton* even_;
    QRadioButton* odd_;
    QRadioButton* centre_empty_;
    QRadioButton* centre_letter_;
    QLabel* summary_;
};

}  // namespace zilmarin
