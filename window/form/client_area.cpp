#include "window/form/client_area.h"

#include <QResizeEvent>
#include <algorithm>

namespace zilmarin {

ClientArea::ClientArea(QSize design_size, QWidget* parent)
    : QWidget(parent), design_size_(design_size), layout_(design_size) {}

void ClientArea::ShowBoardAlone(QWidget* board, std::vector<QWidget*> strip) {
    if (ShowsBoardAlone()) {
        return;
    }
    board_ = board;
    strip_.assign(strip.begin(), strip.end());
    const auto shown_alone = [&](QWidget* child) {
        return child == board || std::find(strip.begin(), strip.end(), child) != strip.end();
    };
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!shown_alone(child) && !child->isHidden()) {
            child->hide();
            hidden_.emplace_back(child);
        }
    }
    // The design's minimum would not let the area shrink to a small screen.
    minimum_in_design_ = minimumSize();
    setMinimumSize(0, 0);
    PlaceBoardAlone();
}

void ClientArea::ShowDesign() {
    if (!ShowsBoardAlone()) {
        return;
    }
    board_ = nullptr;
    strip_.clear();
    for (const QPointer<QWidget>& child : hidden_) {
        if (child != nullptr) {
            child->show();
        }
    }
    hidden_.clear();
    setMinimumSize(minimum_in_design_);
    layout_.Apply(size());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (ShowsBoardAlone()) {
        PlaceBoardAlone();
    } else {
        layout_.Apply(size());
    }
}

void ClientArea::PlaceBoardAlone() {
    const int strip_top = height() - kStripHeight;
    board_->setGeometry(kMargin, kMargin, std::max(0, width() - 2 * kMargin),
                        std::max(0, strip_top - kMargin));
    int x = kMargin;
    for (const QPointer<QWidget>& control : strip_) {
        if (control == nullptr) {
            continue;
        }
        const QSize size = control->size();
        control->move(x, strip_top + (kStripHeight - size.height()) / 2);
        x += size.width() + 2 * kMargin;
    }
}

}  // namespace zilmarin
