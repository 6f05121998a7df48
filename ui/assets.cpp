#include "ui/assets.h"

#include <QStringList>

// Resources in a static library are kept only when something refers to them.
static void InitAssetResources() { Q_INIT_RESOURCE(assets); }

namespace lccalc {

namespace {
void EnsureResources() {
    static const bool done = (InitAssetResources(), true);
    (void)done;
}
}  // namespace

QIcon ApplicationIcon() {
    EnsureResources();
    QIcon icon;
    for (const char* name : {"16", "16-4bit", "32", "32-4bit", "48", "48-4bit"})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(QLatin1String(name)));
    return icon;
}

QImage ButtonGlyph(const QString& name) {
    EnsureResources();
    return QImage(QStringLiteral(":/glyphs/%1.png").arg(name));
}

QImage MainPicture() {
    EnsureResources();
    return QImage(QStringLiteral(":/picture.png"));
}

}  // namespace lccalc
