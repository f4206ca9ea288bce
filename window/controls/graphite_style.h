#pragma once

#include <QColor>
#include <memory>

class QApplication;
class QPalette;
class QStyle;

namespace zilmarin {

// The mark of the keyboard's focus: light enough to stand out on the graphite
// window and on the board (a contrast of more than 4 to 1 on both).
inline const QColor kFocusColour(0xF0, 0xB4, 0x3C);

// The program's look: the Fusion style with a dark graphite palette, and a
// focus that shows.
void ApplyGraphiteStyle(QApplication& application);

// The program's colours.
QPalette GraphitePalette();

// Text set apart from the rest (the fill beside a message), three fifths of
// the way from the background to the text: plainly apart, still legible
// (5 to 1 on the graphite).
QColor SubduedText(const QPalette& palette);

// The program's style alone, for a widget to be drawn with it.
std::unique_ptr<QStyle> MakeGraphiteStyle();

}  // namespace zilmarin
