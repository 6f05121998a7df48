// An image drawn for several display scales: the designed 1x image and its
// renderings at 2x and 3x (assets/README.md). Qt draws a 1x pixmap on a
// screen with 2 device pixels to a pixel by enlarging it, into blocks or a
// blur; this picks the rendering made for the screen instead.
//
// A ratio that is a whole number gets its own rendering unchanged. A ratio
// in between (1.25, 1.5) gets the next larger rendering reduced smoothly to
// the ratio; reducing keeps the edges that enlarging the smaller one would
// blur. Above the largest rendering, that one is enlarged.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace lccalc {

class ScaledImage {
public:
    ScaledImage() = default;
    // renderings[i] is the image at scale i + 1, its size i + 1 times the
    // first one's.
    explicit ScaledImage(QList<QImage> renderings);

    bool IsNull() const { return renderings_.isEmpty() || renderings_.front().isNull(); }
    // The designed image and its size in (device-independent) pixels.
    QImage Designed() const { return IsNull() ? QImage() : renderings_.front(); }
    QSize Size() const { return IsNull() ? QSize() : renderings_.front().size(); }
    int Scales() const { return int(renderings_.size()); }

    // The image to draw at Size() on a device with this many device pixels
    // to a pixel; its devicePixelRatio is set to match.
    QPixmap PixmapFor(qreal devicePixelRatio) const;

    // The same change applied to every rendering (each by itself, so that a
    // change which reads a colour from the image reads it from each).
    ScaledImage Transformed(const std::function<QImage(const QImage&)>& change) const;

private:
    QList<QImage> renderings_;
    // The last pixmap made, for the ratio it was made for: a window paints
    // far more often than it changes screens.
    mutable qreal cachedRatio_ = 0;
    mutable QPixmap cached_;
};

}  // namespace lccalc
