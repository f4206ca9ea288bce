#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "window/form/anchored_layout.h"

namespace zilmarin {

// The window's area below its menu bar, as the form was designed: its controls
// take their design places in it and follow their anchors when it resizes.
//
// For a class watching on a projector it can show the board alone instead: the
// board over the whole area but a strip along its foot, where a few controls
// sit side by side at their own sizes; every other control is hidden until
// the design is shown again, as it was.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    ClientArea(QSize design_size, QWidget* parent = nullptr);

    AnchoredLayout& Layout() { return layout_; }
    QSize sizeHint() const override { return design_size_; }

    void ShowBoardAlone(QWidget* board, std::vector<QWidget*> strip);
    void ShowDesign();
    bool ShowsBoardAlone() const { return board_ != nullptr; }

    static constexpr int kMargin = 4;
    static constexpr int kStripHeight = 32;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBoardAlone();

    QSize design_size_;
    AnchoredLayout layout_;
    QPointer<QWidget> board_;
    std::vector<QPointer<QWidget>> strip_;
    // The controls hidden for the board, to be shown again.
    std::vector<QPointer<QWidget>> hidden_;
    QSize minimum_in_design_;
};

}  // namespace zilmarin
