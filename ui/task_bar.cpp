/*
 * Adds the skip-taskbar state to a window's X11 properties over the connection Qt already holds.
 * KeepOutOfTaskBar looks up the two atoms, checks with HoldsAtom whether the state is already
 * there, and appends it only if not. Builds without xcb get an empty function, so callers need no
 * condition of their own.
 */
#include "ui/task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#if LCCALC_HAVE_XCB && QT_CONFIG(xcb)
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>
#endif

namespace lccalc {

#if LCCALC_HAVE_XCB && QT_CONFIG(xcb)

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create the atom if it does not exist yet. Waiting for the reply is
    // a round trip, and a failed one yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool HoldsAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t wanted) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool holds = false;
    // A window that lacks the property answers with format 0 and no type, which counts as not
    // holding the atom.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes, so 8 bytes make two atoms.
        const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !holds; ++i) holds = atoms[i] == wanted;
    }
    std::free(reply);
    return holds;
}

}  // namespace

void KeepOutOfTaskBar(QWidget* window) {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->isWindow()) return;
    // The offscreen platform answers for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;
    // Appending does not look for duplicates, so repeated showings could otherwise pile up the
    // same atom.
    if (HoldsAtom(connection, id, state, skipTaskbar)) return;
    // Append mode leaves states that are already set in place.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

#else

void KeepOutOfTaskBar(QWidget* /*window*/) {}

#endif

}  // namespace lccalc
