// The program has one task bar entry, the main window's; the calculation
// windows and the boxes must not add their own.
//
// On X11 the task bar is the desktop's, and it lists every managed window
// unless the window's _NET_WM_STATE holds _NET_WM_STATE_SKIP_TASKBAR. Qt
// offers no flag for that on an ordinary top-level window, and the window
// manager erases _NET_WM_STATE whenever a window is withdrawn (hidden), so
// the state is set again before every showing, while the window is still
// unmapped: Qt then merges it with its own states when it maps the window.
//
// Elsewhere nothing needs doing here: on Windows a window with an owner has
// no task bar button of its own, and Wayland leaves the task bar to the
// compositor.
#pragma once

class QWidget;

namespace lccalc {

// Marks the top-level `window`, created and not yet mapped, as one that the
// task bar leaves out. Call it from the window's (non-spontaneous) show
// event. Does nothing on other platforms than X11.
void KeepOutOfTaskBar(QWidget* window);

}  // namespace lccalc
