#include "ui/assets.h"

#include <QImage>
#include <QList>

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
    for (const char* name : {"16", "16-4bit", "32", "32-4bit", "48", "48-4bit"})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(QLatin1String(name)));
    // The "@Nx" name gives each larger image its ratio, so that it stands for
    // its 1x size on such a screen.
    for (const char* name : {"16@2x", "32@2x", "48@2x", "16@3x", "32@3x", "48@3x"})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(QLatin1String(name)));
    return icon;
}

ScaledImage ButtonGlyph(const QString& name) { return AtEveryScale(QStringLiteral("glyphs/") + name); }

ScaledImage MainPicture() { return AtEveryScale(QStringLiteral("picture")); }

}  // namespace lccalc
