#include "ui/window_look.h"

namespace lccalc {

namespace {
// 8 points at 96 pixels per inch.
constexpr int kCharacterHeightPx = 11;
}  // namespace

QStringList WindowFontFamilies() {
    // Liberation Sans and Arimo share Arial's widths: narrower than the
    // design, but with Cyrillic and good hinting at this size.
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QFont WindowFont() {
    QFont font;
    font.setFamilies(WindowFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kCharacterHeightPx);
    font.setWeight(QFont::Normal);
    return font;
}

QFont LabelFont() {
    QFont font = WindowFont();
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace lccalc
