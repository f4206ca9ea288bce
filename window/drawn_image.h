#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace zilmarin {

// A small picture drawn once: a solid fill with right-aligned lines of text.
// Lines are separated by a carriage return. Clicking it emits `Clicked`.
class DrawnImage : public QLabel {
    Q_OBJECT

public:
    DrawnImage(QSize size, QWidget* parent = nullptr);

    void Draw(const QColor& fill, const QColor& text_colour, const QString& text);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zilmarin
