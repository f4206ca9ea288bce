#pragma once

#include <QFont>
#include <QPointF>

#include "common/paper/drawing.h"

class QPainter;

namespace zilmarin {

// The painter's unit: a hundredth of a millimetre.
inline constexpr double kUnitsPerMm = 100;

// Sets the painter's unit to a hundredth of a millimetre on a device with this
// many pixels to the millimetre.
void UseHundredthsOfMm(QPainter& painter, double pixels_per_mm);

// The font a label is painted in, sized in the painter's unit.
QFont FontOf(const paper::Label& label);

// Paints a sheet's page with its content's corner at `corner_mm`; the painter's
// unit must be a hundredth of a millimetre.
void PaintDrawing(QPainter& painter, const paper::Drawing& drawing, QPointF corner_mm = {});

}  // namespace zilmarin
