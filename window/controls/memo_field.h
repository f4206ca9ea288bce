#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace zilmarin {

// A multi-line field (key or cryptogram).
//
// Lengths count a typed line break as two characters, carriage return and line
// feed. A text the program sets reads back exactly, code unit for code unit (the
// widget itself would turn CR, LF and CR LF alike into one break), until the user
// edits the field. `Changed` is emitted once for every real change of the text.
// Every line break typed from the keyboard, Shift+Enter included, is a paragraph
// break like Enter's: the text never gets a line or paragraph separator from a key.
// A long line is held in rows (see memo_rows.h), so that a pasted megabyte
// leaves typing as quick as ever.
class MemoField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoField(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

signals:
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void OnWidgetTextChanged();
    void ShowText(const QString& text);
    void InsertTyped(QStringView text);
    bool EditAcrossRowBreak(const QKeyEvent& event);
    void StepOverRowBreak(int position_before);

    QString program_text_;
    bool program_text_valid_ = true;
    bool setting_ = false;
};

}  // namespace zilmarin
