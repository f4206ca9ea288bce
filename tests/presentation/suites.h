#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include "presentation/board_grid.h"

namespace zilmarin {

int RunBoardGridTests(int argc, char** argv);
int RunStepDisplayTests(int argc, char** argv);
int RunStepScheduleTests(int argc, char** argv);

// Colours far apart, so every pixel tells which part of a cell it belongs to.
inline const QColor kBase{255, 255, 255};
inline const QColor kText{0, 0, 0};
inline const QColor kHighlight{0, 0, 255};
inline const QColor kHighlightedText{255, 255, 0};
inline const QColor kLine{128, 128, 128};

inline void DressForTest(BoardGrid& grid) {
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Base, kBase);
    colours.setColor(QPalette::Text, kText);
    colours.setColor(QPalette::Highlight, kHighlight);
    colours.setColor(QPalette::HighlightedText, kHighlightedText);
    colours.setColor(QPalette::Mid, kLine);
    grid.setPalette(colours);
    grid.setFont(QFont(QStringLiteral("Arial"), 10));
}

// The viewport as it is in the window's backing store: what was really painted,
// unlike QWidget::grab(), which paints afresh.
inline QImage OnScreen(const BoardGrid& grid) {
    const QWidget* const top = grid.window();
    const QPoint origin = grid.viewport()->mapTo(top, QPoint(0, 0));
    return top->windowHandle()
        ->screen()
        ->grabWindow(top->winId(), origin.x(), origin.y(), grid.viewport()->width(),
                     grid.viewport()->height())
        .toImage();
}

// How many pixels of the area have the colour.
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

}  // namespace zilmarin
