#pragma once

#include <QLabel>

namespace zilmarin {

// A line of the status bar that says its changes to assistive technology: a
// new text raises one name change, as a status bar's news is read out without
// moving the keyboard; the same text again says nothing. It is given no
// accessible name, which would keep the label from raising the change.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    void Say(const QString& text);

signals:
    // A new text, just raised to assistive technology.
    void Said(const QString& text);
};

}  // namespace zilmarin
