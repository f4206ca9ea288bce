#include "window/paper/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace zilmarin {

namespace {
double Units(double mm) {
    return mm * kUnitsPerMm;
}
QPointF UnitsPoint(paper::Point point) {
    return {Units(point.x), Units(point.y)};
}
QColor ColourOf(paper::Colour colour) {
    return QColor::fromRgb(colour.rgb);
}

void UsePaint(QPainter& painter, const paper::Paint& paint) {
    if (paint.stroke && paint.stroke_mm > 0) {
        QPen pen(ColourOf(*paint.stroke), Units(paint.stroke_mm));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(paint.fill ? QBrush(ColourOf(*paint.fill)) : QBrush(Qt::NoBrush));
}

struct Painting {
    QPainter& painter;

    void operator()(const paper::Box& box) const {
        UsePaint(painter, box.paint);
        painter.drawRect(
            QRectF(Units(box.left), Units(box.top), Units(box.width), Units(box.height)));
    }
    void operator()(const paper::Polyline& line) const {
        UsePaint(painter, line.paint);
        QPolygonF points;
        for (const paper::Point point : line.points) {
            points << UnitsPoint(point);
        }
        if (line.closed) {
            painter.drawPolygon(points);
        } else {
            painter.drawPolyline(points);
        }
    }
    void operator()(const paper::Label& label) const {
        const QString text = QString::fromStdString(label.text);
        painter.save();
        painter.setFont(FontOf(label));
        painter.setPen(ColourOf(label.colour));
        painter.translate(UnitsPoint(label.at));
        painter.rotate(label.degrees);
        double left = 0;
        if (label.anchor != paper::Anchor::kStart) {
            const double advance = QFontMetricsF(painter.font()).horizontalAdvance(text);
            left = label.anchor == paper::Anchor::kMiddle ? -advance / 2 : -advance;
        }
        painter.drawText(QPointF(left, 0), text);
        painter.restore();
    }
};
}  // namespace

QFont FontOf(const paper::Label& label) {
    QFont font(QString::fromUtf8(paper::FamilyOf(label.face).data(),
                                 static_cast<qsizetype>(paper::FamilyOf(label.face).size())));
    if (label.face == paper::Typeface::kMono) {
        font.setStyleHint(QFont::Monospace);
    }
    font.setPixelSize(static_cast<int>(std::lround(Units(label.size_mm))));
    font.setBold(label.face == paper::Typeface::kSansBold);
    return font;
}

void UseHundredthsOfMm(QPainter& painter, double pixels_per_mm) {
    painter.scale(pixels_per_mm / kUnitsPerMm, pixels_per_mm / kUnitsPerMm);
}

void PaintDrawing(QPainter& painter, const paper::Drawing& drawing, QPointF corner_mm) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Units(corner_mm.x()), Units(corner_mm.y()));
    const Painting painting{painter};
    for (const paper::Shape& shape : drawing.shapes) {
        std::visit(painting, shape);
    }
    painter.restore();
}

}  // namespace zilmarin
