// The panels of the main window: a sunken 3-D border two pixels wide with a
// raised bevel of one pixel inside it, filled with the 3-D face colour, no
// caption, never focused.
//
// The client area is what lies inside the sunken border (contentsRect());
// controls are placed relative to it, as designed, and are cut off at its
// edges.
#pragma once

#include <QRect>
#include <QWidget>

namespace lccalc {

class BevelPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorderPx = 2;

    explicit BevelPanel(QWidget* parent = nullptr);

    // Puts a child control at its designed place in the client area and cuts
    // off whatever of it lies outside.
    void Place(QWidget* control, QRect designed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lccalc
