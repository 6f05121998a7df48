#include "ui/window_look.h"

#include <QDir>
#include <QFontDatabase>

// Outside the namespace, as Qt's resource initialiser must be.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace lccalc {

namespace {
// 8 and 9 points at 96 pixels per inch.
constexpr int kWindowCharacterHeightPx = 11;
constexpr int kMainWindowCharacterHeightPx = 12;

// The faces a build carries (":/fonts/", only the Windows build has any:
// ui/CMakeLists.txt), added once, before the first font is asked for.
void AddCarriedFaces() {
    static const bool added = [] {
        InitFontResources();
        const QDir folder(QStringLiteral(":/fonts"));
        for (const QString& name : folder.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(name));
        return true;
    }();
    (void)added;
}
}  // namespace

QStringList WindowFontFamilies() {
    AddCarriedFaces();
    // Liberation Sans and Arimo share Arial's widths: narrower than the
    // design, but with Cyrillic and good hinting at this size.
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QFont FaceFont(int characterHeightPx, QFont::Weight weight) {
    QFont font;
    font.setFamilies(WindowFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(characterHeightPx);
    font.setWeight(weight);
    return font;
}

QFont WindowFont() { return FaceFont(kWindowCharacterHeightPx); }

QFont MainWindowFont() { return FaceFont(kMainWindowCharacterHeightPx); }

QFont MemoFont() {
    // The memo's four designed lines must each fit its 352 pixels, or they
    // wrap and the last ones fall out of sight (the memo has no scroll
    // bars). At 12 px the first line is 384 px wide in DejaVu Sans Condensed
    // but 281 px in PT Sans Narrow, which has Cyrillic too.
    QFont font = FaceFont(kMainWindowCharacterHeightPx);
    font.setFamilies(QStringList{QStringLiteral("PT Sans Narrow")} + WindowFontFamilies());
    return font;
}

QFont LabelFont() {
    QFont font = WindowFont();
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace lccalc
