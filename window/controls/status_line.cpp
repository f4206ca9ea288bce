#include "window/controls/status_line.h"

#include <QAccessibleWidget>

namespace zilmarin {

namespace {

// A label read as text: Qt's own label interface has no text interface, and
// without one the bridge to assistive technology drops a text change, the
// event that carries the new words with it.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText), line_(line) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // A selectable label reports its own text changes whenever it lays its
        // text out, a second and third saying of the same news: it is read as
        // text only while it says its news, and otherwise by its name.
        if (type == QAccessible::TextInterface &&
            (line_->textInteractionFlags() == Qt::NoTextInteraction || line_->Saying())) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && line_->accessibleName().isEmpty()) {
            return line_->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override {
        return line_->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(line_->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    StatusLine* line_;
};

QAccessibleInterface* StatusLineFactory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("zilmarin::StatusLine") && object != nullptr &&
        object->isWidgetType()) {
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    }
    return nullptr;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    (void)installed;
}

void StatusLine::Say(const QString& text, Repeat repeat) {
    const QString before = this->text();
    if (text == before && repeat == Repeat::kSaysNothing) {
        return;
    }
    // The label raises its name change itself; the text change tells what the
    // line now says, in one event.
    setText(text);
    saying_ = true;
    QAccessibleTextUpdateEvent update(this, 0, before, text);
    QAccessible::updateAccessibility(&update);
    saying_ = false;
    emit Said(text);
}

}  // namespace zilmarin
