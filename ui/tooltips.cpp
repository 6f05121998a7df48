#include "ui/tooltips.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>
#include <QVariant>

#include "ui/window_look.h"

namespace lccalc {

namespace {
// The dynamic property that holds a control's own setting.
constexpr char kShowsTooltipsProperty[] = "lccalcShowsTooltips";
// Room between the tooltip's border and its text.
constexpr int kTipMarginPx = 2;
}  // namespace

void SetShowsTooltips(QWidget* control, bool shows) { control->setProperty(kShowsTooltipsProperty, shows); }

bool ShowsTooltips(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant own = w->property(kShowsTooltipsProperty);
        if (own.isValid()) return own.toBool();
    }
    return false;
}

QWidget* TooltipControl(QWidget* under) {
    for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (ShowsTooltips(w)) return w;
    return nullptr;
}

QString TooltipText(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!w->toolTip().isEmpty()) return w->toolTip();
    return {};
}

QString ResolveTooltip(QWidget* under) {
    const QWidget* control = TooltipControl(under);
    return control ? TooltipText(control) : QString();
}

QPoint TooltipPosition(const QRect& controlOnScreen, QSize tipSize, const QRect& screen) {
    QPoint pos(controlOnScreen.left(), controlOnScreen.bottom() + 1 + TooltipController::kGapBelowPx);
    if (pos.x() + tipSize.width() > screen.right() + 1) pos.setX(screen.right() + 1 - tipSize.width());
    if (pos.y() + tipSize.height() > screen.bottom() + 1) pos.setY(screen.bottom() + 1 - tipSize.height());
    return pos;
}

TooltipController::TooltipController(QObject* parent) : QObject(parent), tip_(new QLabel) {
    tip_->setObjectName(QStringLiteral("lccalcTooltip"));
    tip_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    tip_->setAttribute(Qt::WA_ShowWithoutActivating);
    tip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_->setFocusPolicy(Qt::NoFocus);
    tip_->setFont(WindowFont());
    tip_->setPalette(QToolTip::palette());
    tip_->setBackgroundRole(QPalette::ToolTipBase);
    tip_->setForegroundRole(QPalette::ToolTipText);
    tip_->setAutoFillBackground(true);
    tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip_->setLineWidth(1);
    tip_->setMargin(kTipMarginPx);
    tip_->setTextFormat(Qt::PlainText);

    showTimer_.setSingleShot(true);
    showTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setSingleShot(true);
    hideTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setInterval(kHidePauseMs);
    connect(&showTimer_, &QTimer::timeout, this, &TooltipController::ShowTip);
    connect(&hideTimer_, &QTimer::timeout, this, [this] {
        HideTip();
        straightOn_ = false;
        done_ = true;
    });
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// The program ends the controller's life before the application's; should an
// owner get that order wrong, there is no application left to unhook from.
TooltipController::~TooltipController() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    delete tip_;
}

bool TooltipController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: return true;  // the tooltips are ours
    case QEvent::Enter:
        // Qt enters a window again, outermost widget first, whenever it
        // shows or hides another window; entering a widget that already
        // holds the pointer tells nothing new.
        if (watched->isWidgetType()) {
            auto* entered = static_cast<QWidget*>(watched);
            if (!under_ || (entered != under_ && !entered->isAncestorOf(under_))) PointerOver(entered);
        }
        break;
    case QEvent::Leave:
        // Qt sends Leave from the innermost widget outwards and then Enter
        // from the outermost inwards, so after the last of them the pointer
        // is known to be over the innermost widget entered, or over the
        // container of the last one left.
        if (watched->isWidgetType() && watched == under_) {
            auto* left = static_cast<QWidget*>(watched);
            PointerOver(left->isWindow() ? nullptr : left->parentWidget());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel: Cancel(); break;
    case QEvent::ApplicationDeactivate: PointerOver(nullptr); break;
    default: break;
    }
    return false;
}

void TooltipController::PointerOver(QWidget* under) {
    if (under == under_) return;
    under_ = under;
    QWidget* control = TooltipControl(under);
    if (control == control_) return;  // still the same control: nothing new

    const bool wasUp = tip_->isVisible();
    HideTip();
    showTimer_.stop();
    control_ = control;
    done_ = false;
    if (!control || TooltipText(control).isEmpty()) {
        straightOn_ = false;
        return;
    }
    straightOn_ = straightOn_ || wasUp;
    showTimer_.start(straightOn_ ? kShortPauseMs : kShowPauseMs);
}

void TooltipController::ShowTip() {
    if (!control_ || done_ || !QApplication::activeWindow() || !control_->isVisible()) return;
    tip_->setText(TooltipText(control_));
    tip_->adjustSize();
    const QRect onScreen(control_->mapToGlobal(QPoint(0, 0)), control_->size());
    const QScreen* screen = control_->screen() ? control_->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(onScreen.topLeft(), QSize(1 << 20, 1 << 20));
    tip_->move(TooltipPosition(onScreen, tip_->size(), screenRect));
    tip_->show();
    tip_->raise();
    straightOn_ = true;
    hideTimer_.start();
}

void TooltipController::HideTip() {
    hideTimer_.stop();
    tip_->hide();
}

void TooltipController::Cancel() {
    if (!control_) return;
    showTimer_.stop();
    HideTip();
    straightOn_ = false;
    done_ = true;
}

}  // namespace lccalc
