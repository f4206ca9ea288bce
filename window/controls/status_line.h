#pragma once

#include <QLabel>

namespace zilmarin {

// A line of the status bar that says its changes to assistive technology: a
// new text raises one name change, as a status bar's news is read out without
// moving the keyboard; the same text again says nothing.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    void Say(const QString& text);

signals:
    // The text was just raised to assistive technology.
    void Said(const QString& text);
};

}  // namespace zilmarin
