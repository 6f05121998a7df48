#include "ui/bevel_panel.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPalette>
#include <QRegion>

namespace lccalc {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {
    setContentsMargins(kBorderPx, kBorderPx, kBorderPx, kBorderPx);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::Place(QWidget* control, QRect designed) {
    control->setGeometry(designed.translated(contentsRect().topLeft()));
    const QRect visible = control->geometry() & contentsRect();
    if (visible != control->geometry()) control->setMask(QRegion(visible.translated(-control->pos())));
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true, &face);
    qDrawShadePanel(&painter, contentsRect(), palette(), /*sunken=*/false, 1);
}

}  // namespace lccalc
