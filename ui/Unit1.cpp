#include "ui/Unit1.h"

#include <cstddef>
#include <utility>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextOption>

#include "ui/assets.h"
#include "ui/qt_text.h"
#include "ui/tooltips.h"
#include "ui/window_look.h"
#include "ui/window_texts.h"

namespace lccalc {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kMaroon(128, 0, 0);

// The character heights of the button fonts (9 and 12 points).
constexpr int kButtonFontPx = 12;
constexpr int kExitFontPx = 16;

// Memo1 holds four lines in 62 px: 2 px of border and 1 px of margin above
// and below leave 56 px.
constexpr int kMemoLineSpacingPx = 14;

SpeedButton* MakeSpeedButton(BevelPanel* panel, const char* name, QRect designed, const QString& caption,
                             const QFont& font, const QColor& colour) {
    auto* button = new SpeedButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
    panel->Place(button, designed);
    return button;
}

BevelPanel* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new BevelPanel(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

}  // namespace

QString TForm1::MemoText() {
    // The signature, far to the right, is a name in every language.
    return QtText(WindowText(TextKey::main_memo)) + QLatin1Char('\n') + QString(90, QLatin1Char(' ')) +
           QStringLiteral("/Tarvimesk/");
}

TForm1::TForm1() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QtText(WindowText(TextKey::main_title)));
    // Where the window system names a minimised window by its icon text, it
    // reads the program's title.
    setWindowIconText(ApplicationTitle());
    setFont(MainWindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    SetFixedWindowSize(*this, {370, 313});
    SetShowsTooltips(this, false);

    const QFont blue = FaceFont(kButtonFontPx);
    const QFont exit = FaceFont(kExitFontPx, QFont::Bold);

    // clang-format off
    Panel1 = MakePanel(this, "Panel1");
    Panel1->setGeometry(9, 9, 352, 228);
    SpeedButton1  = MakeSpeedButton(Panel1, "SpeedButton1",  {9,   9, 129, 30}, QtText(WindowText(TextKey::main_button_inductance)),     blue, kBlue);
    SpeedButton2  = MakeSpeedButton(Panel1, "SpeedButton2",  {9,  45, 129, 30}, QtText(WindowText(TextKey::main_button_capacitance)),    blue, kBlue);
    SpeedButton3  = MakeSpeedButton(Panel1, "SpeedButton3",  {9,  81, 129, 30}, QtText(WindowText(TextKey::main_button_frequency)),      blue, kBlue);
    SpeedButton4  = MakeSpeedButton(Panel1, "SpeedButton4",  {9, 117, 129, 30}, QtText(WindowText(TextKey::main_button_coil_turns)),     blue, kGreen);
    SpeedButton10 = MakeSpeedButton(Panel1, "SpeedButton10", {9, 189, 328, 30}, QtText(WindowText(TextKey::main_button_exit)),           exit, kMaroon);
    SpeedButton5  = MakeSpeedButton(Panel1, "SpeedButton5",  {9, 153, 129, 30}, QtText(WindowText(TextKey::main_button_coil_inductance)), blue, kGreen);
    // clang-format on
    SpeedButton1->SetGlyph(ButtonGlyph(QStringLiteral("inductor")));
    SpeedButton2->SetGlyph(ButtonGlyph(QStringLiteral("capacitor")));
    SpeedButton3->SetGlyph(ButtonGlyph(QStringLiteral("circuit")));

    Panel2 = MakePanel(Panel1, "Panel2");
    Panel1->Place(Panel2, {144, 33, 193, 128});

    Image1 = new PictureLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    const ScaledImage picture = MainPicture();
    Image1->SetPicture(picture);
    Panel2->Place(Image1, QRect(QPoint(0, 0), picture.Size()));  // the picture's own size

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(9, 243, 352, 62);
    Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    memoPalette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoPalette);
    Memo1->setFont(MemoFont());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->document()->setDocumentMargin(1);
    Memo1->setAcceptRichText(false);
    Memo1->setPlainText(MemoText());
    // The four lines share the room inside the border evenly: the stand-in
    // face's natural 15 px line spacing would push the last line's lower
    // pixels out of sight.
    QTextCursor wholeText(Memo1->document());
    wholeText.select(QTextCursor::Document);
    QTextBlockFormat lineSpacing;
    lineSpacing.setLineHeight(kMemoLineSpacingPx, QTextBlockFormat::FixedHeight);
    wholeText.mergeBlockFormat(lineSpacing);
    Memo1->setReadOnly(true);
    // Read-only, yet the caret shows and moves, and text can be selected and
    // copied.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    SetShowsTooltips(Memo1, false);
    Memo1->setFocus();  // given when the window is first activated

    // Tooltips: own settings where the design gives them, the rest taken over.
    // clang-format off
    SetShowsTooltips(Panel1, true);
    Panel1->setToolTip(QtText(WindowText(TextKey::main_hint_panel)));
    SpeedButton1->setToolTip(QtText(WindowTextsOf("Form2").hint));
    SpeedButton2->setToolTip(QtText(WindowTextsOf("Form3").hint));
    SpeedButton3->setToolTip(QtText(WindowTextsOf("Form4").hint));
    SetShowsTooltips(SpeedButton4, true);
    SpeedButton4->setToolTip(QtText(WindowTextsOf("Form5").hint));
    SetShowsTooltips(SpeedButton5, true);
    SpeedButton5->setToolTip(QtText(WindowTextsOf("Form6").hint));
    SetShowsTooltips(SpeedButton10, true);
    SpeedButton10->setToolTip(QtText(WindowText(TextKey::main_hint_exit)));
    SetShowsTooltips(Image1, true);
    Image1->setToolTip(QtText(WindowText(TextKey::main_hint_picture)));
    // clang-format on

    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton10, &QAbstractButton::clicked, this, [this] { SpeedButton10Click(SpeedButton10); });
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    connect(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    connect(SpeedButton4, &QAbstractButton::clicked, this, [this] { SpeedButton4Click(SpeedButton4); });
    connect(SpeedButton5, &QAbstractButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
}

void TForm1::SetCalcWindows(const std::array<CalcWindow*, 5>& windows) { calcWindows_ = windows; }

void TForm1::Switch(CalcWindow* window) {
    if (!window) return;
    window->SetShown(!window->IsShown());
}

void TForm1::SpeedButton1Click(QObject* /*sender*/) { Switch(calcWindows_[0]); }
void TForm1::SpeedButton2Click(QObject* /*sender*/) { Switch(calcWindows_[1]); }
void TForm1::SpeedButton3Click(QObject* /*sender*/) { Switch(calcWindows_[2]); }
void TForm1::SpeedButton4Click(QObject* /*sender*/) { Switch(calcWindows_[3]); }
void TForm1::SpeedButton5Click(QObject* /*sender*/) { Switch(calcWindows_[4]); }

void TForm1::SpeedButton10Click(QObject* /*sender*/) { close(); }

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Not the event's old state: where the window system's word on this
    // window comes late, Qt names as old the state the window had when the
    // word was sent. On X11 beside a busy window manager a minimise then
    // came as restore and minimise, the second "from minimised", and would
    // have left the calculation windows on the screen.
    if (isMinimized() == calcWindowsTakenAlong_) return;
    calcWindowsTakenAlong_ = isMinimized();
    if (calcWindowsTakenAlong_) {
        for (std::size_t i = 0; i < calcWindows_.size(); ++i) {
            CalcWindow* window = calcWindows_[i];
            shownBeforeMinimising_[i] = window && window->IsShown();
            if (shownBeforeMinimising_[i]) window->hide();
        }
    } else {
        // As they were: in their own state, and without taking the
        // activation from this window.
        for (std::size_t i = 0; i < calcWindows_.size(); ++i)
            if (std::exchange(shownBeforeMinimising_[i], false) && calcWindows_[i]) calcWindows_[i]->show();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Nothing to ask and nothing to save.
    event->accept();
    QCoreApplication::quit();
}

}  // namespace lccalc
