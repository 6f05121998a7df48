// The panels of the main window: a sunken 3-D border two pixels wide with a
// raised bevel of one pixel inside it, filled with the 3-D face colour, no
// caption, never focused.
//
// Controls inside a panel are placed relative to the panel's own top-left
// corner, as a window's controls are placed relative to its client area. The
// border and the bevel are drawn inside the panel, so a control placed over
// them covers them; whatever of a control lies beyond the panel's edges is
// cut off.
#pragma once

#include <QRect>
#include <QWidget>

namespace lccalc {

class BevelPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorderPx = 2;

    explicit BevelPanel(QWidget* parent = nullptr);

    // Puts a child control at its designed place, measured from the panel's
    // top-left corner.
    void Place(QWidget* control, QRect designed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lccalc
