// The program's images, built into it from assets/ (assets/README.md).
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace lccalc {

// The application icon: 16, 32 and 48 pixels square, each in 256 and in 16
// colours.
QIcon ApplicationIcon();

// A button glyph as drawn (20 x 20, 16 colours; no transparency of its own):
// "inductor", "capacitor" or "circuit".
QImage ButtonGlyph(const QString& name);

// The main window's picture, 188 x 126 in 256 colours.
QImage MainPicture();

}  // namespace lccalc
