// The buttons of the main window: a raised 3-D face with a caption and, where
// given, a glyph left of it.
//
// A speed button never takes the keyboard focus and has no access key; only
// the left mouse button works it. While that button is held down on it, its
// face looks pressed, but only while the pointer is over it; the click
// happens when the mouse button is released over it, and nothing happens when
// it is released elsewhere. A double click counts as two clicks. (All of this
// is QAbstractButton's own mouse handling; this class paints.)
//
// Painting: the caption is drawn on one line, every blank counted in its
// width. A glyph stands left of the caption, kGlyphSpacingPx apart, and the
// pair is centred in the button; glyph and caption are each centred
// vertically. Without a glyph the caption is centred. Every pixel of the
// glyph that has the colour of its bottom-left pixel is drawn in the face
// colour. On a screen of a larger scale the glyph is drawn from its rendering
// for that scale (ui/scaled_image.h). Pressed, the face is drawn sunken and its content one pixel right
// and down.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include "ui/scaled_image.h"

namespace lccalc {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kGlyphSpacingPx = 4;

    explicit SpeedButton(QWidget* parent = nullptr);

    // The glyph as designed, with its renderings for larger scales; in each
    // its bottom-left colour becomes transparent.
    void SetGlyph(const ScaledImage& glyph);
    // The glyph as drawn at scale 1, transparent where its key colour was.
    QPixmap Glyph() const { return glyph_.PixmapFor(1); }

    // Where the glyph and the caption's left end stand in the unpressed
    // button (the glyph's top left corner; the caption's left end and the
    // top of its line).
    QPoint GlyphPos() const;
    QPoint CaptionPos() const;

    QSize sizeHint() const override;

    // The image with every pixel of its bottom-left colour made transparent.
    static QImage WithTransparentKey(const QImage& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledImage glyph_;
};

}  // namespace lccalc
