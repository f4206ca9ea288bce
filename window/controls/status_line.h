#pragma once

#include <QLabel>

namespace zilmarin {

// A line whose news is said to assistive technology without moving the
// keyboard: a run's stage in the status bar, a dialog's verdict. A new text
// raises one text change that carries the new words (heard as the line's
// inserted text, the way a status bar's news is read out) and the label's own
// name change. It is given no accessible name, which would keep the label from
// raising the name change.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    // Whether the same text again is news: a stage repeated is not, a verdict
    // asked for again is.
    enum class Repeat { kSaysNothing, kSaysAgain };

    explicit StatusLine(QWidget* parent = nullptr);

    void Say(const QString& text, Repeat repeat = Repeat::kSaysNothing);
    // Within Say, while the news goes out.
    bool Saying() const { return saying_; }

signals:
    // A text just raised to assistive technology.
    void Said(const QString& text);

private:
    bool saying_ = false;
};

}  // namespace zilmarin
