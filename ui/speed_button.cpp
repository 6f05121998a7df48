/*
 * Paints a button face with an optional glyph and a caption. SetGlyph clears the glyph's key
 * colour once, in each rendering, so painting only has to pick a pixmap. GlyphPos and CaptionPos
 * compute the unpressed layout from the current size, font and text, and paintEvent shifts both by
 * the same offset when the button is down.
 */
#include "ui/speed_button.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace lccalc {

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before a paint, so paintEvent must cover the whole
    // rectangle; the face brush does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage SpeedButton::WithTransparentKey(const QImage& glyph) {
    // This format stores each pixel as one unpremultiplied QRgb, which lets the loop compare scan
    // line entries directly with the key.
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

void SpeedButton::SetGlyph(const ScaledImage& glyph) {
    glyph_ = glyph.Transformed(&WithTransparentKey);
    update();
}

QPoint SpeedButton::GlyphPos() const {
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    const int pairWidth = glyph_.Size().width() + kGlyphSpacingPx + captionWidth;
    // The added 1 rounds an odd remainder up: a 16 pixel glyph in a height of 25 starts at (25 -
    // 16 + 1) / 2 = 5.
    return {(width() - pairWidth) / 2, (height() - glyph_.Size().height() + 1) / 2};
}

QPoint SpeedButton::CaptionPos() const {
    const QFontMetrics metrics = fontMetrics();
    const int top = (height() - metrics.height() + 1) / 2;
    if (glyph_.IsNull()) return {(width() - metrics.horizontalAdvance(text())) / 2, top};
    return {GlyphPos().x() + glyph_.Size().width() + kGlyphSpacingPx, top};
}

QSize SpeedButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int glyphWidth = glyph_.IsNull() ? 0 : glyph_.Size().width() + kGlyphSpacingPx;
    // Without a glyph Size() is invalid and its height is -1, so qMax falls back to the text
    // height.
    return {glyphWidth + metrics.horizontalAdvance(text()) + 8, qMax(glyph_.Size().height(), metrics.height()) + 8};
}

void SpeedButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const bool pressed = isDown();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), pressed, &face);

    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    if (!glyph_.IsNull()) painter.drawPixmap(GlyphPos() + shift, glyph_.PixmapFor(devicePixelRatioF()));
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // CaptionPos gives the top of the line, but drawText takes the baseline, hence the ascent
    // added below.
    const QPoint caption = CaptionPos() + shift;
    // A plain text draw: no access key, no eliding, blanks kept.
    painter.drawText(caption.x(), caption.y() + fontMetrics().ascent(), text());
}

}  // namespace lccalc
