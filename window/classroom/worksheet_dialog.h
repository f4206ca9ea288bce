#pragma once

#include <QDialog>

#include "window/classroom/worksheet_output.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zilmarin {

// Файл → «Задания для класса…»: the choices of a set (kind, N, students,
// sentences and their language, the set's number), then its sheets printed or
// saved as PDF, and the set's file saved for the checks.
class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget* parent);

private:
    WorksheetChoice Choice() const;
    void ChooseSentences();
    void Print();
    void SavePdf();
    void SaveSet();

    QComboBox* kind_;
    QSpinBox* size_;
    QSpinBox* count_;
    QLineEdit* sentences_file_;
    QComboBox* language_;
    QSpinBox* seed_;
};

}  // namespace zilmarin
