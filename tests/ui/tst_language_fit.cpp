// Every language's texts fit the windows as they are designed: at the
// display scale this process runs at (QT_SCALE_FACTOR; CTest runs it at 1,
// 1.25, 1.5 and 2), for each language and each of the six windows, no label
// runs into another control or out of the window, no button's caption
// (a calculation window's result included) is wider than the button, and
// the memo's lines stay one line each; and the coil figures' window holds
// its texts and its figures. The windows never grow for a
// language: a text that does not fit is shortened in its language file.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "ui/Unit1.h"
#include "ui/coil_figures_window.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

// The bevel of a speed button, inside which its glyph and caption stand.
constexpr int kSpeedButtonBevelPx = 2;

// A worked example for each calculation window: texts that give a result.
QStringList ExampleFor(const QString& window) {
    if (window == QLatin1String("Form2")) return {"1000", "100"};
    if (window == QLatin1String("Form3")) return {"3650", "10"};
    if (window == QLatin1String("Form4")) return {"0.47", "22"};
    if (window == QLatin1String("Form5")) return {"2.5", "20", "0.8", "1"};
    return {"20", "20", "15"};
}

// Where a label's text ends, against the controls beside it: the text
// (from the label's left edge, at the label's font) must stop short of
// every other control it shares a line with and of the window's edge.
QString LabelFault(const QWidget& window, const QLabel& label) {
    const int textWidth = label.fontMetrics().horizontalAdvance(label.text());
    const QRect text(label.pos(), QSize(textWidth, label.height()));
    if (textWidth > label.width())
        return QStringLiteral("%1 is %2 px wide, its text %3 px")
            .arg(label.objectName())
            .arg(label.width())
            .arg(textWidth);
    if (!QRect(QPoint(0, 0), window.size()).contains(text))
        return QStringLiteral("%1's text %2 px from x %3 runs out of the window %4 px wide")
            .arg(label.objectName())
            .arg(textWidth)
            .arg(text.x())
            .arg(window.width());
    for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &label && other->isVisible() && other->geometry().intersects(text))
            return QStringLiteral("%1's text (%2 px from x %3) runs into %4 at x %5")
                .arg(label.objectName())
                .arg(textWidth)
                .arg(text.x())
                .arg(other->objectName())
                .arg(other->x());
    }
    return {};
}

// A push button's caption with the style's margins and frame on both sides.
QString ButtonFault(const QPushButton& button) {
    const QStyle* style = button.style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
    if (textWidth + margins <= button.width()) return {};
    return QStringLiteral("%1's caption \"%2\" is %3 px wide, with the margins %4 px, in %5 px")
        .arg(button.objectName(), button.text())
        .arg(textWidth)
        .arg(textWidth + margins)
        .arg(button.width());
}

// A speed button's glyph and caption, every blank counted, inside its bevel.
QString SpeedButtonFault(const SpeedButton& button) {
    const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
    const int left = button.Glyph().isNull() ? button.CaptionPos().x() : button.GlyphPos().x();
    const int right = button.CaptionPos().x() + textWidth;
    if (left >= kSpeedButtonBevelPx && right <= button.width() - kSpeedButtonBevelPx) return {};
    return QStringLiteral("%1's \"%2\" spans x %3 to %4 in %5 px")
        .arg(button.objectName(), button.text())
        .arg(left)
        .arg(right)
        .arg(button.width());
}

}  // namespace

class LanguageFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { SetWindowLanguage(DefaultLanguage()); }
    void calculationWindow_data();
    void calculationWindow();
    void mainWindow_data();
    void mainWindow();
    void coilFiguresWindow_data() { mainWindow_data(); }
    void coilFiguresWindow();
};

void LanguageFitTest::initTestCase() {
    QuietPlatformWarnings();
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (!asked.isEmpty()) QCOMPARE(qApp->devicePixelRatio(), asked.toDouble());
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
}

void LanguageFitTest::calculationWindow_data() { AddLanguageAndWindowRows(); }

// Each label and the button as built, then the button again with the
// worked example's result on it.
void LanguageFitTest::calculationWindow() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    SetWindowLanguage(*FindLanguage(language.toStdString()));
    const auto form = MakeWindow(window);
    QVERIFY(ShowAndActivate(*form));
    const QSize designedSize = form->size();

    auto* button = Control<QPushButton>(form.get(), QStringLiteral("Button1"));
    QVERIFY(button);
    const QList<QLabel*> labels = form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QVERIFY(labels.size() >= 4);
    for (const QLabel* label : labels) {
        const QString fault = LabelFault(*form, *label);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QString fault = ButtonFault(*button);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    BoxRecorder boxes;
    const QList<FieldEdit*> fields = Fields(form.get());
    const QStringList example = ExampleFor(window);
    QCOMPARE(fields.size(), example.size());
    for (qsizetype i = 0; i < fields.size(); ++i) TypeInto(fields[i], example[i]);
    const QString caption = button->text();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(boxes.boxes.empty());
    QVERIFY2(button->text() != caption, qPrintable(button->text()));  // a result, not the caption
    fault = ButtonFault(*button);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(form->size(), designedSize);
}

void LanguageFitTest::mainWindow_data() {
    QTest::addColumn<QString>("language");
    for (const Language* language : LanguagesUnderTest())
        QTest::addRow("%s", language->code.data()) << CodeOf(*language);
}

// The speed buttons' glyphs and captions stay inside their bevels, and the
// memo keeps its lines: one that wrapped would push the last out of sight.
void LanguageFitTest::mainWindow() {
    QFETCH(QString, language);
    SetWindowLanguage(*FindLanguage(language.toStdString()));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWindowSystemDeadlineMs));

    const QList<SpeedButton*> buttons = form.findChildren<SpeedButton*>();
    QCOMPARE(buttons.size(), 6);
    for (const SpeedButton* button : buttons) {
        const QString fault = SpeedButtonFault(*button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    const QTextDocument* memo = form.Memo1->document();
    QCOMPARE(memo->blockCount(), 4);
    for (QTextBlock block = memo->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(QStringLiteral("the memo's line \"%1\" takes %2 lines")
                                                                  .arg(block.text())
                                                                  .arg(block.layout()->lineCount())));
    }
}

// The coil figures' window grows to its texts (Qt lays it out): each label
// and the button hold their texts, and the longest figures (every one given,
// both neighbours, the notes) stand in the figures' area without a scroll
// bar.
void LanguageFitTest::coilFiguresWindow() {
    QFETCH(QString, language);
    SetWindowLanguage(*FindLanguage(language.toStdString()));
    BoxRecorder boxes;
    CoilFiguresWindow figures;
    figures.show();
    QVERIFY(QTest::qWaitForWindowExposed(&figures, kWindowSystemDeadlineMs));
    for (const QLabel* label : figures.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString fault = LabelFault(figures, *label);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QString fault = ButtonFault(*figures.Button1);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // A spaced coil of 35 turns at 13.562 MHz on a polystyrene former, and
    // a short one of 2.5 turns near its self-resonance (its notes).
    const QStringList coils[] = {{"50", "1.44", "5.714285714", "35", "13562", "2.3"},
                                 {"10", "1", "1.5", "2.5", "900000", "1"}};
    for (const QStringList& coil : coils) {
        for (int i = 0; i < CoilFiguresWindow::kFieldCount; ++i) figures.Edits[i]->setText(coil[i]);
        QTest::mouseClick(figures.Button1, Qt::LeftButton);
        QVERIFY(boxes.boxes.empty());
        QVERIFY(!figures.Memo1->toPlainText().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY2(figures.Memo1->verticalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("the figures need a scroll bar:\n") + figures.Memo1->toPlainText()));
    }
}

QTEST_MAIN(LanguageFitTest)
#include "tst_language_fit.moc"
