// The main window at the display scale this process runs at
// (QT_SCALE_FACTOR; CTest runs it at 1, 1.25, 1.5, 2 and 3): the picture,
// the glyphs and the icon come from their renderings for that scale, not
// enlarged from the 1x bitmaps, and the glyphs have no yellow edge.
#include <algorithm>

#include <QApplication>
#include <QIcon>
#include <QtTest>

#include "ui/Unit1.h"
#include "ui/assets.h"
#include "upscale_measure.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);

// The resource NAME.png at a whole scale: NAME.png or NAME@Nx.png.
QImage Rendering(const QString& name, int scale) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QImage(QStringLiteral(":/%1%2.png").arg(name, suffix)).convertToFormat(QImage::Format_RGB32);
}

// A glyph as a button shows it: its yellow in the face colour.
QImage OnFace(QImage glyph, QColor face) {
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == kYellow) glyph.setPixel(x, y, face.rgb());
    return glyph;
}

// The device pixels of the window's grab that show a control's area.
QImage Shown(const QImage& grab, QPoint topLeft, QSize size, qreal ratio) {
    return grab.copy(QRect(QPoint(qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio)),
                           QSize(qRound(size.width() * ratio), qRound(size.height() * ratio))));
}

// How many rows and columns equal the one before them.
int RepeatedLines(const QImage& image) {
    int repeated = 0;
    for (int y = 1; y < image.height(); ++y)
        repeated += image.copy(0, y, image.width(), 1) == image.copy(0, y - 1, image.width(), 1);
    for (int x = 1; x < image.width(); ++x)
        repeated += image.copy(x, 0, 1, image.height()) == image.copy(x - 1, 0, 1, image.height());
    return repeated;
}

bool WholeScale(qreal ratio) { return qFuzzyCompare(ratio, qreal(qRound(ratio))); }

}  // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void measureTellsEnlargedFromRendered_data();
    void measureTellsEnlargedFromRendered();
    void picture();
    void glyphs_data();
    void glyphs();
    void icon();

private:
    qreal ratio_ = 1;
};

void DisplayScaleTest::initTestCase() {
    QuietPlatformWarnings();
    ratio_ = qApp->devicePixelRatio();
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (!asked.isEmpty()) QCOMPARE(ratio_, asked.toDouble());
    qInfo("device pixel ratio %g", ratio_);
}

void DisplayScaleTest::measureTellsEnlargedFromRendered_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char* name : {"picture", "glyphs/inductor", "glyphs/capacitor", "glyphs/circuit"})
        for (int scale : {2, 3}) QTest::addRow("%s %dx", name, scale) << QString::fromLatin1(name) << scale;
}

// The measure holds a rendering for one and both ways Qt enlarges a 1x
// bitmap (repeating pixels, smoothing) for the other; without that the
// checks below would prove nothing.
void DisplayScaleTest::measureTellsEnlargedFromRendered() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QColor face = QApplication::palette().color(QPalette::Button);
    const bool glyph = name.startsWith(QLatin1String("glyphs/"));
    auto shown = [&](const QImage& image) { return glyph ? OnFace(image, face) : image; };
    const QImage small = shown(Rendering(name, 1));
    const QSize size = small.size() * scale;
    QVERIFY(!LooksEnlarged(shown(Rendering(name, scale)), scale));
    QVERIFY(LooksEnlarged(small.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), scale));
    QVERIFY(LooksEnlarged(small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), scale));
}

void DisplayScaleTest::picture() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage grab = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grab.size(), (form.size() * ratio_));
    const QImage shown = Shown(grab, form.Image1->mapTo(&form, QPoint(0, 0)), QSize(188, 126), ratio_);
    if (WholeScale(ratio_)) {
        const int scale = qRound(ratio_);
        QCOMPARE(shown, Rendering(QStringLiteral("picture"), scale));
        if (scale > 1) QVERIFY(!LooksEnlarged(shown, scale));
    } else {
        // In between, the larger rendering reduced keeps sharper edges than
        // the 1x picture enlarged smoothly (0.41 against 0.37 at 1.25, 0.43
        // against 0.34 at 1.5), and unlike the 1x picture enlarged by
        // repeating pixels it repeats no row or column.
        const QImage enlarged = Rendering(QStringLiteral("picture"), 1)
                                    .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(
            EdgeSharpness(shown) > EdgeSharpness(enlarged) + 0.03,
            qPrintable(QStringLiteral("shown %1, enlarged %2").arg(EdgeSharpness(shown)).arg(EdgeSharpness(enlarged))));
        QCOMPARE(RepeatedLines(shown), 0);
    }
}

void DisplayScaleTest::glyphs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "glyphs/inductor";
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "glyphs/capacitor";
    QTest::newRow("SpeedButton3") << "SpeedButton3"
                                  << "glyphs/circuit";
}

// Every pixel of a glyph is its black, the face colour or, reduced to a
// scale in between, a shade of the face: a pixel with the yellow's tint
// would be a halo.
void DisplayScaleTest::glyphs() {
    QFETCH(QString, button);
    QFETCH(QString, glyph);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto* b = form.findChild<SpeedButton*>(button);
    const QColor face = b->palette().color(QPalette::Button);
    const QImage grab = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = Shown(grab, b->mapTo(&form, b->GlyphPos()), QSize(20, 20), ratio_);

    int shades = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            const double shade = double(p.green()) / face.green();
            for (auto [got, full] : {std::pair{p.red(), face.red()}, std::pair{p.blue(), face.blue()}})
                QVERIFY2(qAbs(got - shade * full) <= 3,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(p.name())));
            shades += p != face && p != Qt::black;
        }
    if (WholeScale(ratio_)) {
        const int scale = qRound(ratio_);
        QCOMPARE(shown, OnFace(Rendering(glyph, scale), face));
        if (scale > 1) QVERIFY(!LooksEnlarged(shown, scale));
    } else {
        // Reduced from the larger rendering, the lines' edges are shades of
        // the face; the 1x glyph enlarged by repeating pixels has none.
        QVERIFY2(shades >= 10, qPrintable(QStringLiteral("%1 shaded pixels").arg(shades)));
    }
}

// The window manager gets every size of the icon and picks the one for its
// title bar or task bar at the screen's scale: there is one at least that
// large for each 1x size. At whole scales Qt's own choice for a size is an
// image rendered for that many pixels, never a smaller one enlarged.
void DisplayScaleTest::icon() {
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 32, 48}) {
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(std::any_of(sizes.begin(), sizes.end(), [&](QSize s) { return s.width() >= size * ratio_; }),
                 qPrintable(QStringLiteral("nothing for %1 px").arg(size)));
        if (!WholeScale(ratio_) || ratio_ == 1) continue;
        const int pixels = size * qRound(ratio_);
        QImage shown = icon.pixmap(QSize(size, size), ratio_).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(pixels, pixels));
        shown.setDevicePixelRatio(1);
        bool rendered = false;
        for (const char* name : {"16", "16-4bit", "32", "32-4bit", "48", "48-4bit", "32@2x", "48@2x", "48@3x"}) {
            QImage image =
                QImage(QStringLiteral(":/icon/%1.png").arg(QLatin1String(name))).convertToFormat(QImage::Format_ARGB32);
            image.setDevicePixelRatio(1);
            rendered = rendered || image == shown;
        }
        QVERIFY2(rendered, qPrintable(QStringLiteral("the %1 px icon at ratio %2 is no rendering of %3 px")
                                          .arg(size)
                                          .arg(ratio_)
                                          .arg(pixels)));
    }
}

QTEST_MAIN(DisplayScaleTest)
#include "tst_display_scale.moc"
