#include "ui/assets.h"

#include <QImage>
#include <QList>
#include <QPixmap>

// Resources in a static library are kept only when something refers to them.
static void InitAssetResources() { Q_INIT_RESOURCE(assets); }

namespace lccalc {

namespace {
void EnsureResources() {
    static const bool done = (InitAssetResources(), true);
    (void)done;
}

// The resource ":/NAME.png" with its ":/NAME@2x.png" and ":/NAME@3x.png".
ScaledImage AtEveryScale(const QString& name) {
    EnsureResources();
    QList<QImage> renderings{QImage(QStringLiteral(":/%1.png").arg(name))};
    for (int scale = 2; scale <= 3; ++scale)
        renderings.append(QImage(QStringLiteral(":/%1@%2x.png").arg(name).arg(scale)));
    return ScaledImage(renderings);
}
}  // namespace

QIcon ApplicationIcon() {
    EnsureResources();
    QIcon icon;
    // Each image by its size in pixels alone, one image a size: Qt 6.4 and
    // 6.8 read a ratio from an "@Nx" name differently (6.8 then answers a
    // 32 px request at ratio 2 with a 32 px image) and break ties between
    // equal sizes differently, but both pick the nearest size in pixels. So
    // the 2x and 3x renderings come in only for the sizes that the 1x images
    // lack (64, 96 and 144 px), and a request at any ratio gets an image
    // rendered for that many pixels.
    for (const char* name : {"16", "16-4bit", "32", "32-4bit", "48", "48-4bit", "32@2x", "48@2x", "48@3x"}) {
        QImage image(QStringLiteral(":/icon/%1.png").arg(QLatin1String(name)));
        image.setDevicePixelRatio(1);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

ScaledImage ButtonGlyph(const QString& name) { return AtEveryScale(QStringLiteral("glyphs/") + name); }

ScaledImage MainPicture() { return AtEveryScale(QStringLiteral("picture")); }

}  // namespace lccalc
