// The program's images, built into it from assets/ (assets/README.md).
#pragma once

#include <QIcon>
#include <QString>

#include "ui/scaled_image.h"

namespace lccalc {

// The application icon: 16, 32 and 48 pixels square, each in 256 and in 16
// colours, and each in 256 colours at twice and three times that size for
// screens with 2 or 3 device pixels to a pixel.
QIcon ApplicationIcon();

// A button glyph as drawn (20 x 20, 16 colours; no transparency of its own),
// with its 40 x 40 and 60 x 60 renderings: "inductor", "capacitor" or
// "circuit".
ScaledImage ButtonGlyph(const QString& name);

// The main window's picture, 188 x 126 in 256 colours, with its renderings
// at 2x and 3x.
ScaledImage MainPicture();

}  // namespace lccalc
