#include "ui/bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPalette>

namespace lccalc {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::Place(QWidget* control, QRect designed) {
    // A child widget is clipped to its parent already, so nothing needs a mask.
    control->setGeometry(designed);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true, &face);
    const QRect insideBorder = rect().adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx);
    qDrawShadePanel(&painter, insideBorder, palette(), /*sunken=*/false, 1);
}

}  // namespace lccalc
