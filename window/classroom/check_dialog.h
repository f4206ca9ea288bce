#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace zilmarin {

class StatusLine;

// Анализ → «Проверить ответ…»: the code from a student's sheet and the answer
// typed, and, for a teacher's own sentences, the set's file; the verdict says
// whether the answer is right, or what is wrong (a mistake in writing the
// block, a few slips named, or where the first is and how many), never the
// answer itself.
class CheckDialog : public QDialog {
    Q_OBJECT

public:
    explicit CheckDialog(QWidget* parent);

private:
    void ChooseSet();
    void Check();
    void Say(const QString& verdict);

    QLineEdit* code_;
    QPlainTextEdit* answer_;
    QLineEdit* set_file_;
    StatusLine* verdict_;
};

// The verdict on an answer in the window's words: the check's lines, or why
// there are none.
QString CheckVerdict(const QString& code, const QString& answer, const QString& set_file);

}  // namespace zilmarin
