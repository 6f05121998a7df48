// The program's tooltips: which control shows one with which text, and the
// one controller that times, places and draws them.
//
// Settings. A control either has a setting of its own, on or off
// (SetShowsTooltips), or takes over the setting of the control that contains
// it; a window without a setting of its own shows none. The text is the
// control's hint (its QWidget::toolTip) or, where that is empty, the hint of
// the nearest containing control that has one. The control that answers for
// the pointer is the one under it if that shows tooltips, else the nearest
// containing control that does (TooltipControl).
//
// Timing (TooltipController):
// - the pointer comes to rest over a control that shows a tooltip: after
//   kShowPauseMs the tooltip comes up, provided one of the program's windows
//   is the active window;
// - the pointer moves straight on from a control whose tooltip was up to
//   another control that shows one: kShortPauseMs instead; crossing anything
//   without a tooltip ends that;
// - a tooltip goes after kHidePauseMs, at once when the pointer leaves its
//   control, and on a mouse button or key press; it does not come up again
//   while the pointer stays on that control.
//
// Place: the top left corner at the control's left edge, kGapBelowPx below its
// bottom edge; moved up or left to end at the screen's edge where it would
// reach past it. The tooltip window has a thin border, the tooltip colours
// and the window font, stays above all windows and never takes the focus.
//
// Qt's own tooltips are switched off while the controller is installed.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lccalc {

// A control's own setting.
void SetShowsTooltips(QWidget* control, bool shows);

// The control's own setting, or the one it takes over.
bool ShowsTooltips(const QWidget* control);

// The control that answers for the pointer over `under`, or none.
QWidget* TooltipControl(QWidget* under);

// The text that `control` shows: its own hint or the nearest one above it.
QString TooltipText(const QWidget* control);

// What the pointer over `under` shows after the pause: empty for nothing.
QString ResolveTooltip(QWidget* under);

// Where a tooltip of the given size stands for `control` on a screen with
// the given geometry.
QPoint TooltipPosition(const QRect& controlOnScreen, QSize tipSize, const QRect& screen);

class TooltipController : public QObject {
    Q_OBJECT

public:
    static constexpr int kShowPauseMs = 500;
    static constexpr int kShortPauseMs = 50;
    static constexpr int kHidePauseMs = 2500;
    static constexpr int kGapBelowPx = 6;

    // Watches every event of the application from now on, until it is
    // destroyed; it must not outlive the application object.
    explicit TooltipController(QObject* parent = nullptr);
    ~TooltipController() override;

    // The tooltip window (hidden while no tooltip is up).
    const QLabel* TipWindow() const { return tip_; }
    // The control whose tooltip is up or awaited, and the pause awaited
    // before it comes up (0 while none is awaited).
    const QWidget* Pending() const { return control_; }
    int PendingPauseMs() const { return showTimer_.isActive() ? showTimer_.interval() : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerOver(QWidget* under);
    void ShowTip();
    void HideTip();
    void Cancel();

    QLabel* tip_;
    QTimer showTimer_;
    QTimer hideTimer_;
    QPointer<QWidget> under_;    // the widget under the pointer
    QPointer<QWidget> control_;  // the control answering for it
    bool straightOn_ = false;    // a tooltip was up and nothing without one was crossed since
    bool done_ = false;          // control_'s tooltip has come and gone
};

}  // namespace lccalc
