#include "ui/picture_label.h"

#include <QPainter>

namespace lccalc {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void PictureLabel::SetPicture(const ScaledImage& picture) {
    picture_ = picture;
    setPixmap(picture.PixmapFor(1));
}

// QLabel would enlarge its 1x pixmap smoothly on a screen of a larger scale.
// The ratio is read at every paint, so a window moved to a screen of another
// scale gets that screen's rendering.
void PictureLabel::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.IsNull()) return;
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture_.PixmapFor(devicePixelRatioF()));
}

}  // namespace lccalc
