/*
 * Holds one image in several sizes and makes the pixmap for a display ratio on request, keeping
 * the last one made. Transformed builds a new object, whose cache starts empty.
 */
#include "ui/scaled_image.h"

#include <QtMath>

#include <utility>

namespace lccalc {

ScaledImage::ScaledImage(QList<QImage> renderings) : renderings_(std::move(renderings)) {}

QPixmap ScaledImage::PixmapFor(qreal devicePixelRatio) const {
    if (IsNull()) return {};
    const qreal ratio = devicePixelRatio > 1 ? devicePixelRatio : 1;
    if (!cached_.isNull() && cachedRatio_ == ratio) return cached_;

    // The small subtraction keeps a ratio a hair above 2 from asking for the 3x rendering. With
    // three renderings, 1.5 gives wanted 2 and index 1, while 4 is capped at index 2.
    const int wanted = qCeil(ratio - 1e-9);
    const QImage& source = renderings_[qMin(wanted, Scales()) - 1];
    const QSize size = Size();
    const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
    QImage image = source.size() == device ? source
                                           : source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                 .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    cached_ = QPixmap::fromImage(image);
    cachedRatio_ = ratio;
    return cached_;
}

ScaledImage ScaledImage::Transformed(const std::function<QImage(const QImage&)>& change) const {
    QList<QImage> changed;
    changed.reserve(renderings_.size());
    for (const QImage& image : renderings_) changed.append(change(image));
    return ScaledImage(std::move(changed));
}

}  // namespace lccalc
