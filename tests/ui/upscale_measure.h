// Tells an image enlarged from a smaller bitmap from one rendered at its own
// size. Two figures, one for each way of enlarging:
//
// - UniformBlockShare: the share of the aligned scale x scale blocks whose
//   pixels are all one colour. Enlarging by repeating pixels (what QPainter
//   does to a pixmap of a smaller ratio) makes every block one colour: 1.0.
//   A rendering has edges that cross blocks: the glyphs' 2x renderings give
//   about 0.95, the picture's about 0.5.
// - EdgeSharpness: the mean squared difference of neighbouring pixels over
//   that of pixels two apart (grey levels, across and down). A step from one
//   pixel to the next gives 0.5, noise 1; smooth enlarging (what QLabel does
//   to its pixmap) spreads each step over two pixels or more, which gives
//   about 0.3 at 2x and less at 3x.
//
// LooksEnlarged draws the line at 0.99 and 0.4. tests/ui/upscale_measure.py
// computes the same figures from screenshots.
#pragma once

#include <QImage>
#include <QtGlobal>

#include <utility>

namespace lccalc::testing {

inline double UniformBlockShare(const QImage& image, int scale) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int columns = rgb.width() / scale, rows = rgb.height() / scale;
    if (columns == 0 || rows == 0) return 0;
    int uniform = 0;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            const QRgb first = rgb.pixel(bx * scale, by * scale);
            bool same = true;
            for (int y = 0; y < scale && same; ++y)
                for (int x = 0; x < scale && same; ++x) same = rgb.pixel(bx * scale + x, by * scale + y) == first;
            uniform += same;
        }
    return double(uniform) / (columns * rows);
}

inline double EdgeSharpness(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto grey = [&](int x, int y) {
        const QRgb p = rgb.pixel(x, y);
        return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
    };
    // Both sums run over the same pixels, so their ratio is that of the means.
    double near = 0, far = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (x + 2 * dx >= rgb.width() || y + 2 * dy >= rgb.height()) continue;
                near += qPow(grey(x + dx, y + dy) - grey(x, y), 2);
                far += qPow(grey(x + 2 * dx, y + 2 * dy) - grey(x, y), 2);
            }
    return far > 0 ? near / far : 1;
}

inline bool LooksEnlarged(const QImage& image, int scale) {
    return UniformBlockShare(image, scale) >= 0.99 || EdgeSharpness(image) < 0.4;
}

}  // namespace lccalc::testing
