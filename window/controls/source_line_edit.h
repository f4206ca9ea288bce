#pragma once

#include <QLineEdit>
#include <QString>

namespace zilmarin {

// The single-line source field.
//
// Its length limit binds only the user: a longer text that the program sets
// stays whole (the widget's own limit is raised for it and comes back down once
// the user shortens the text). A text the program sets reads back exactly, code
// unit for code unit, until the user edits the field. `Changed` is emitted once
// for every real change of the text, whoever made it. A line or paragraph
// separator typed from the keyboard is dropped: a single line takes no break.
class SourceLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SourceLineEdit(QWidget* parent = nullptr);

    QString Text() const;
    // Runs `Changed` once if the text differs, never otherwise.
    void SetText(const QString& text);

    // The most characters the user may enter; 0 means no limit.
    int UserLimit() const { return user_limit_; }
    void SetUserLimit(int limit);

signals:
    void Changed();
    // A paste of `pasted` characters of which the limit let only `taken` in;
    // emitted after the field's own `Changed`.
    void PasteCut(qsizetype pasted, qsizetype taken);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnWidgetTextChanged();
    void ApplyWidgetLimit(qsizetype length);
    // What a paste may still add under the user's limit; -1 for no limit.
    qsizetype PasteRoom() const;
    void TellIfCut(qsizetype room);

    int user_limit_ = 0;
    QString program_text_;
    bool program_text_valid_ = true;
    bool setting_ = false;
};

}  // namespace zilmarin
