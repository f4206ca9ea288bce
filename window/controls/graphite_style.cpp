#include "window/controls/graphite_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace zilmarin {

// Every text stands out from what it is drawn on by 4.5 to 1 or more, for a
// projector and for weak eyes: the placeholder on a field (4.8), white on the
// highlight of a selected cell or menu item (4.9).
QPalette GraphitePalette() {
    const QColor window(0x3b, 0x3e, 0x42);
    const QColor base(0x2a, 0x2c, 0x2f);
    const QColor text(0xe4, 0xe6, 0xe8);
    const QColor muted(0x93, 0x97, 0x9c);
    const QColor highlight(0x4f, 0x74, 0x99);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window.darker(110));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x4a, 0x4e, 0x53));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb8, 0xe6));  // 5.2 on the window
    palette.setColor(QPalette::Light, window.lighter(140));
    palette.setColor(QPalette::Midlight, window.lighter(120));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, QColor(0x14, 0x15, 0x16));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, muted);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, window.lighter(130));
    return palette;
}

QColor SubduedText(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const auto mix = [](int ink, int ground) { return (3 * ink + 2 * ground) / 5; };
    return {mix(text.red(), base.red()), mix(text.green(), base.green()),
            mix(text.blue(), base.blue())};
}

namespace {

// The focus ring, two pixels wide, just inside `area`.
void DrawFocusRing(QPainter* painter, const QRect& area) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(kFocusColour, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    painter->restore();
}

// Fusion with a focus that can be seen on the graphite: its own marks of focus
// are a shade of the highlight, faint on a dark window, and it shows none on
// a read-only text. A ring of the focus colour goes round a slider and a text
// area that has the keyboard.
class GraphiteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_Slider && (option->state & State_HasFocus)) {
            DrawFocusRing(painter, option->rect);
        }
    }

    // Alt pressed and let go alone puts the keyboard on the menu bar, as
    // desktops do: the way in when no mnemonic fits the keyboard's layout.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_Frame && (option->state & State_HasFocus) &&
            qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
            DrawFocusRing(painter, option->rect);
        }
    }
};

}  // namespace

std::unique_ptr<QStyle> MakeGraphiteStyle() {
    return std::make_unique<GraphiteStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

void ApplyGraphiteStyle(QApplication& application) {
    // The application takes the style and deletes it at its end.
    QApplication::setStyle(MakeGraphiteStyle().release());
    application.setPalette(GraphitePalette());
}

}  // namespace zilmarin
