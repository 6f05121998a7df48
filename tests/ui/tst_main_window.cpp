// The main window and the start-up: the windows that exist and the one that
// shows, every control of Form1 as designed, the speed buttons, the switching
// of the calculation windows and the ways the program ends.
#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtTest>

#include "ui/assets.h"
#include "ui/program.h"
#include "ui/window_look.h"
#include "window_test_support.h"

using namespace lccalc;
using namespace lccalc::testing;

namespace {

// The control's geometry relative to the client area of its container: a
// window's client area, or the whole of a panel, bevels included.
QRect ClientGeometry(const QWidget* control) { return control->geometry(); }

SpeedButton* Button(const TForm1& form, const QString& name) { return form.findChild<SpeedButton*>(name); }

QColor PixelAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// The window system's word on a window's state, as Qt passes it on when it
// comes late: the state is the window system's, but the old state is the
// one the window had when the word was sent, not the one it has now.
void LateStateChange(QWidget* window, Qt::WindowStates state, Qt::WindowStates staleOld) {
    window->windowHandle()->setWindowStates(state);
    QWindowStateChangeEvent event(staleOld);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

QStringList ShownCalcWindows(const ProgramWindows& windows) {
    QStringList shown;
    for (const CalcWindow* window : windows.Form1->findChildren<CalcWindow*>(Qt::FindDirectChildrenOnly))
        if (window->IsShown()) shown << window->objectName();
    return shown;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    void startUp();
    void controls_data();
    void controls();
    void pictureShownWhole();
    void glyphs_data();
    void glyphs();
    void memo();
    void switching_data();
    void switching();
    void coveredOrMinimisedWindowIsHidden();
    void doubleClickShowsAndHides();
    void minimisingTakesTheShownWindowsAlong();
    void lateStateChanges_data();
    void lateStateChanges();
    void speedButtonMouse_data();
    void speedButtonMouse();
    void ending_data();
    void ending();
};

// At start only Form1 is shown; the other five exist hidden, owned by it,
// each at its own place and with its own caption.
void MainWindowTest::startUp() {
    const ProgramWindows windows = CreateWindows();
    TForm1& form1 = *windows.Form1;
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QCOMPARE(form1.windowTitle(), QStringLiteral("/Tarvimesk/ Расчет контуров"));
    QCOMPARE(form1.windowIconText(), QStringLiteral("Расчеты контуров"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Расчеты контуров"));
    QVERIFY(QGuiApplication::applicationDisplayName() != ApplicationTitle() ||
            form1.windowHandle()->title() == form1.windowTitle());

    const QList<CalcWindow*> calc{windows.Form2, windows.Form3, windows.Form4, windows.Form5, windows.Form6};
    QStringList names;
    for (CalcWindow* window : calc) {
        names << window->objectName();
        QVERIFY(!window->IsShown());
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), &form1);  // owned: no task bar entry of its own
    }
    QCOMPARE(names, WindowNames());
    QCOMPARE(form1.findChildren<CalcWindow*>(Qt::FindDirectChildrenOnly), calc);  // created in this order

    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown << window;
    QCOMPARE(shown, QList<QWidget*>{&form1});

    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QCOMPARE(FocusName(), QStringLiteral("Memo1"));
    QCOMPARE(form1.Memo1->textCursor().position(), 0);
    QTest::keyClick(&form1, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Memo1"));
}

void MainWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");  // in the container's client area
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");  // 0: the window font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");  // the caption's colour, where it has one of its own

    const QColor blue(0, 0, 255), green(0, 128, 0), maroon(128, 0, 0), black(0, 0, 0);
    // clang-format off
    QTest::newRow("Panel1")        << "Panel1"        << "Form1"  << QRect(9, 9, 352, 228)   << "" << 0 << false << QColor();
    QTest::newRow("SpeedButton1")  << "SpeedButton1"  << "Panel1" << QRect(9, 9, 129, 30)    << "Индуктивность" << 12 << false << blue;
    QTest::newRow("SpeedButton2")  << "SpeedButton2"  << "Panel1" << QRect(9, 45, 129, 30)   << "     Емкость       " << 12 << false << blue;
    QTest::newRow("SpeedButton3")  << "SpeedButton3"  << "Panel1" << QRect(9, 81, 129, 30)   << "     Частота       " << 12 << false << blue;
    QTest::newRow("SpeedButton4")  << "SpeedButton4"  << "Panel1" << QRect(9, 117, 129, 30)  << "Число витков" << 12 << false << green;
    QTest::newRow("SpeedButton10") << "SpeedButton10" << "Panel1" << QRect(9, 189, 328, 30)  << "Выход" << 16 << true << maroon;
    QTest::newRow("SpeedButton5")  << "SpeedButton5"  << "Panel1" << QRect(9, 153, 129, 30)  << "Индуктивность" << 12 << false << green;
    QTest::newRow("Panel2")        << "Panel2"        << "Panel1" << QRect(144, 33, 193, 128) << "" << 0 << false << QColor();
    QTest::newRow("Image1")        << "Image1"        << "Panel2" << QRect(0, 0, 188, 126)   << "" << 0 << false << QColor();
    QTest::newRow("Memo1")         << "Memo1"         << "Form1"  << QRect(9, 243, 352, 62)  << "" << 12 << false << black;
    // clang-format on
}

// Every control of Form1 in its container, at its designed place, with its
// caption, font and colour; the creation order follows the rows above.
void MainWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.size(), QSize(370, 313));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.font().pixelSize(), 12);
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("DejaVu Sans Condensed"));

    QWidget* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(ClientGeometry(control), geometry);
    QVERIFY(control->isVisible());
    QCOMPARE(control->font().pixelSize(), pixelSize ? pixelSize : 12);
    QCOMPARE(control->font().bold(), bold);
    if (name != QLatin1String("Memo1")) QCOMPARE(control->focusPolicy(), Qt::NoFocus);

    if (auto* button = qobject_cast<SpeedButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->palette().color(QPalette::ButtonText), colour);
        QVERIFY(!button->isCheckable());
        QVERIFY(button->shortcut().isEmpty());
    } else if (auto* memo = qobject_cast<QTextEdit*>(control)) {
        QCOMPARE(memo->palette().color(QPalette::Text), colour);
        QCOMPARE(memo->palette().color(QPalette::Base), form.palette().color(QPalette::Button));
    } else if (auto* image = qobject_cast<QLabel*>(control)) {
        QCOMPARE(image->pixmap().size(), geometry.size());
        QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!image->hasScaledContents());
    } else {
        QVERIFY(qobject_cast<BevelPanel*>(control));
    }

    // The creation order of the table: each control among its siblings.
    const QStringList order{"Panel1",        "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                            "SpeedButton10", "SpeedButton5", "Panel2",       "Image1",       "Memo1"};
    QStringList siblings;
    for (const QWidget* sibling : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (order.contains(sibling->objectName())) siblings << sibling->objectName();
    QStringList expected;
    for (const QString& candidate : order)
        if (form.findChild<QWidget*>(candidate)->parentWidget() == control->parentWidget()) expected << candidate;
    QCOMPARE(siblings, expected);
}

// The picture stands at (144 + 9, 33 + 9) of the window's client area and
// shows every one of its pixels: no bevel of Panel2 is drawn over it.
void MainWindowTest::pictureShownWhole() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Image1->mapTo(&form, QPoint(0, 0)), QPoint(153, 42));
    QCOMPARE(form.SpeedButton1->mapTo(&form, QPoint(0, 0)), QPoint(18, 18));

    const QImage picture = MainPicture().Designed().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(188, 126));
    const QImage shown =
        form.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect({153, 42}, picture.size()));
    QCOMPARE(shown, picture);
}

void MainWindowTest::glyphs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("hasGlyph");
    QTest::newRow("SpeedButton1") << "SpeedButton1" << true;
    QTest::newRow("SpeedButton2") << "SpeedButton2" << true;
    QTest::newRow("SpeedButton3") << "SpeedButton3" << true;
    QTest::newRow("SpeedButton4") << "SpeedButton4" << false;
    QTest::newRow("SpeedButton5") << "SpeedButton5" << false;
    QTest::newRow("SpeedButton10") << "SpeedButton10" << false;
}

// Glyph and caption stand 4 pixels apart and are centred together, blanks
// counted; the glyph's yellow is drawn in the face colour, its lines are not.
void MainWindowTest::glyphs() {
    QFETCH(QString, button);
    QFETCH(bool, hasGlyph);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SpeedButton* b = Button(form, button);
    const int captionWidth = b->fontMetrics().horizontalAdvance(b->text());
    QCOMPARE(b->Glyph().isNull(), !hasGlyph);
    if (!hasGlyph) {
        QVERIFY(qAbs(b->CaptionPos().x() * 2 + captionWidth - b->width()) <= 1);
        return;
    }
    QCOMPARE(b->Glyph().size(), QSize(20, 20));
    QCOMPARE(b->CaptionPos().x(), b->GlyphPos().x() + 20 + SpeedButton::kGlyphSpacingPx);
    const int pairWidth = 20 + SpeedButton::kGlyphSpacingPx + captionWidth;
    QVERIFY(qAbs(b->GlyphPos().x() * 2 + pairWidth - b->width()) <= 1);
    QVERIFY(qAbs(b->GlyphPos().y() * 2 + 20 - b->height()) <= 1);

    const QImage glyph = b->Glyph().toImage();
    const QImage face = b->grab().toImage();
    const QColor faceColour = b->palette().color(QPalette::Button);
    int keyed = 0, drawn = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor onButton = face.pixelColor(b->GlyphPos() + QPoint(x, y));
            if (qAlpha(glyph.pixel(x, y)) == 0) {
                QCOMPARE(onButton, faceColour);
                ++keyed;
            } else {
                QVERIFY(onButton != faceColour);
                ++drawn;
            }
        }
    QVERIFY(keyed > 0 && drawn > 0);
}

// Read-only but with a caret; wraps at blanks, no scroll bars; the text as
// designed.
void MainWindowTest::memo() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTextEdit* memo = form.Memo1;
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("     Эта короткая программа предназначена для облегчения жизни"));
    QCOMPARE(lines[1], QStringLiteral("радиолюбителям-конструкторам и не только. Она предоставляет"));
    QCOMPARE(lines[2], QStringLiteral("ряд подпрограмм для расчета параметров контуров."));
    QCOMPARE(lines[3].size(), 101);
    QCOMPARE(lines[3], QString(90, QLatin1Char(' ')) + QStringLiteral("/Tarvimesk/"));

    // Each designed line stays one line, and all four are in sight, the last
    // one down to its lowest pixel.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    const QRect lastLine = memo->cursorRect(end);
    QVERIFY2(memo->viewport()->rect().contains(lastLine),
             qPrintable(QStringLiteral("last line %1..%2, viewport height %3")
                            .arg(lastLine.top())
                            .arg(lastLine.bottom())
                            .arg(memo->viewport()->height())));

    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);

    const QString before = memo->toPlainText();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), before);
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(memo->textCursor().position(), before.size());  // the caret moves
}

void MainWindowTest::switching_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Form2";
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Form3";
    QTest::newRow("SpeedButton3") << "SpeedButton3"
                                  << "Form4";
    QTest::newRow("SpeedButton4") << "SpeedButton4"
                                  << "Form5";
    QTest::newRow("SpeedButton5") << "SpeedButton5"
                                  << "Form6";
}

// A click shows the button's window (and no other), the next hides it, a
// third shows it again with everything as it was.
void MainWindowTest::switching() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    const ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form1.get()));
    auto* target = windows.Form1->findChild<CalcWindow*>(window, Qt::FindDirectChildrenOnly);
    QVERIFY(target);
    auto* edit1 = Control<FieldEdit>(target, QStringLiteral("Edit1"));
    const auto shownWindows = [&] {
        QStringList shown;
        for (const CalcWindow* w : windows.Form1->findChildren<CalcWindow*>(Qt::FindDirectChildrenOnly))
            if (w->IsShown()) shown << w->objectName();
        return shown;
    };

    QTest::mouseClick(Button(*windows.Form1, button), Qt::LeftButton);
    QCOMPARE(shownWindows(), QStringList{window});
    QVERIFY(QTest::qWaitForWindowActive(target));
    edit1->setText(QStringLiteral("12.5"));
    Control<QAbstractButton>(target, QStringLiteral("Button1"))->setText(QStringLiteral("kept caption"));

    QTest::mouseClick(Button(*windows.Form1, button), Qt::LeftButton);
    QCOMPARE(shownWindows(), QStringList());
    QTest::mouseClick(Button(*windows.Form1, button), Qt::LeftButton);
    QCOMPARE(shownWindows(), QStringList{window});
    QCOMPARE(edit1->text(), QStringLiteral("12.5"));
    QCOMPARE(Control<QAbstractButton>(target, QStringLiteral("Button1"))->text(), QStringLiteral("kept caption"));
    QCOMPARE(target->pos(), target->frameGeometry().topLeft());
    QVERIFY(windows.Form1->isVisible());
}

// The test looks at the shown state alone: a window behind others, or
// minimised, is hidden by its button, not brought to the front.
void MainWindowTest::coveredOrMinimisedWindowIsHidden() {
    const ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form1.get()));
    QTest::mouseClick(windows.Form1->SpeedButton1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(windows.Form2));
    QWidget cover;
    cover.setGeometry(windows.Form2->frameGeometry().adjusted(-10, -10, 10, 10));
    cover.show();
    cover.raise();
    cover.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&cover));

    QTest::mouseClick(windows.Form1->SpeedButton1, Qt::LeftButton);
    QVERIFY(!windows.Form2->IsShown());

    QTest::mouseClick(windows.Form1->SpeedButton4, Qt::LeftButton);
    QVERIFY(windows.Form5->IsShown());
    windows.Form5->showMinimized();
    QTest::mouseClick(windows.Form1->SpeedButton4, Qt::LeftButton);
    QVERIFY(!windows.Form5->IsShown());
}

// A double click counts as two clicks.
void MainWindowTest::doubleClickShowsAndHides() {
    const ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form1.get()));
    struct Counter : QObject {
        QEvent::Type type;
        int count = 0;
        explicit Counter(QEvent::Type t) : type(t) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == type) ++count;
            return false;
        }
    } shows(QEvent::Show), doubleClicks(QEvent::MouseButtonDblClick);
    windows.Form3->installEventFilter(&shows);
    SpeedButton* button = windows.Form1->SpeedButton2;
    button->installEventFilter(&doubleClicks);
    const QPoint centre = button->rect().center();
    // What Qt delivers for a double click: press, release, press, double
    // click, release.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(centre), QPointF(button->mapTo(button->window(), centre)),
                          QPointF(button->mapToGlobal(centre)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QCOMPARE(doubleClicks.count, 1);
    QCOMPARE(shows.count, 1);
    QVERIFY(!windows.Form3->IsShown());
}

// Minimising the main window takes the shown calculation windows off the
// screen; restoring it brings back those, and only those.
void MainWindowTest::minimisingTakesTheShownWindowsAlong() {
    const ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form1.get()));
    QTest::mouseClick(windows.Form1->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(windows.Form1->SpeedButton3, Qt::LeftButton);
    windows.Form2->Edit1->setText(QStringLiteral("7"));

    windows.Form1->showMinimized();
    for (const CalcWindow* window : windows.Form1->findChildren<CalcWindow*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

    windows.Form1->showNormal();
    QCOMPARE(ShownCalcWindows(windows), (QStringList{"Form2", "Form4"}));
    QCOMPARE(windows.Form2->Edit1->text(), QStringLiteral("7"));
    QCOMPARE(windows.Form2->pos(), QPoint(7, 323));
}

void MainWindowTest::lateStateChanges_data() {
    QTest::addColumn<bool>("restore");  // restored before the late words come
    QTest::addColumn<int>("staleOld");
    QTest::addColumn<QList<int>>("late");
    QTest::addColumn<QStringList>("shown");
    const int normal = Qt::WindowNoState;
    const int minimised = Qt::WindowMinimized;
    // On X11 beside a busy window manager: a word of the still normal window
    // and one of the iconified one come only after the program's own minimise
    // (or restore); the last comes as from the state the first left behind.
    QTest::newRow("minimised: late restore, late minimise")
        << false << minimised << QList<int>{normal, minimised} << QStringList{};
    QTest::newRow("restored: late minimise, late restore")
        << true << normal << QList<int>{minimised, normal} << QStringList{"Form2", "Form4"};
}

// Whatever old state the change names, the calculation windows follow the
// main window's state as it is now.
void MainWindowTest::lateStateChanges() {
    QFETCH(bool, restore);
    QFETCH(int, staleOld);
    QFETCH(QList<int>, late);
    QFETCH(QStringList, shown);
    const ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(windows.Form1.get()));
    windows.Form2->SetShown(true);
    windows.Form4->SetShown(true);
    windows.Form1->showMinimized();
    if (restore) windows.Form1->showNormal();
    QCoreApplication::processEvents();  // what the platform has to say of the program's own change
    QCOMPARE(ShownCalcWindows(windows), shown);

    for (int state : late) LateStateChange(windows.Form1.get(), Qt::WindowStates(state), Qt::WindowStates(staleOld));
    QCOMPARE(windows.Form1->isMinimized(), !restore);
    QCOMPARE(ShownCalcWindows(windows), shown);
}

void MainWindowTest::speedButtonMouse_data() {
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("releaseOffset");  // from the press point
    QTest::addColumn<bool>("clicks");
    QTest::newRow("left, released on it") << int(Qt::LeftButton) << QPoint(3, 2) << true;
    QTest::newRow("left, released below it") << int(Qt::LeftButton) << QPoint(0, 40) << false;
    QTest::newRow("left, released right of it") << int(Qt::LeftButton) << QPoint(200, 0) << false;
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(0, 0) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(0, 0) << false;
}

// The face looks pressed only while the left button is down and the pointer
// over it; the click comes on release over it; the focus stays where it was.
void MainWindowTest::speedButtonMouse() {
    QFETCH(int, mouseButton);
    QFETCH(QPoint, releaseOffset);
    QFETCH(bool, clicks);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(FocusName(), QStringLiteral("Memo1"));
    SpeedButton* button = form.SpeedButton4;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    const auto button_ = Qt::MouseButton(mouseButton);
    const QPoint press = button->rect().center();
    const QColor faceUp = PixelAt(button, {1, 1});

    QTest::mousePress(button, button_, {}, press);
    QCOMPARE(button->isDown(), button_ == Qt::LeftButton);
    if (button->isDown()) QVERIFY(PixelAt(button, {1, 1}) != faceUp);  // drawn sunken
    QTest::mouseMove(button, press + releaseOffset);
    QCOMPARE(button->isDown(), button_ == Qt::LeftButton && button->rect().contains(press + releaseOffset));
    QTest::mouseRelease(button, button_, {}, press + releaseOffset);

    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QVERIFY(!button->isDown());
    QCOMPARE(PixelAt(button, {1, 1}), faceUp);
    QCOMPARE(FocusName(), QStringLiteral("Memo1"));
}

void MainWindowTest::ending_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Выход") << "exit button";
    // The close box, Alt+F4 and the system menu reach the program as the
    // window system's request to close the window.
    QTest::newRow("close request") << "close request";
}

// Closing Form1 ends the event loop with 0 at once, calculation windows shown
// or not, and destroying it takes the calculation windows along.
void MainWindowTest::ending() {
    QFETCH(QString, how);
    BoxRecorder boxes;
    ProgramWindows windows = CreateWindows();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form1.get()));
    QTest::mouseClick(windows.Form1->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(windows.Form1->SpeedButton5, Qt::LeftButton);
    QPointer<CalcWindow> form2 = windows.Form2, form6 = windows.Form6;

    QTimer::singleShot(0, windows.Form1.get(), [&] {
        if (how == QLatin1String("exit button")) {
            QTest::mouseClick(windows.Form1->SpeedButton10, Qt::LeftButton);
        } else {
            QCloseEvent request;
            QCoreApplication::sendEvent(windows.Form1->windowHandle(), &request);
        }
    });
    bool stuck = false;
    QTimer::singleShot(10000, [&] {  // only so that a failure cannot hang the test
        stuck = true;
        QCoreApplication::exit(99);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!stuck);
    QVERIFY(!windows.Form1->isVisible());
    QVERIFY(boxes.boxes.empty());
    windows.Form1.reset();
    QVERIFY(form2.isNull());
    QVERIFY(form6.isNull());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
