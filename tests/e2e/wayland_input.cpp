// Gives a headless Wayland compositor's seat a pointer and a keyboard, as
// plugging in a mouse and a keyboard does, and keeps them there until
// standard input closes.
//
//   wayland_input
//
// A compositor with no input device tells its clients that the seat has
// neither, and they then ignore pointer and keys altogether. A tool that
// brings a device of its own for one keystroke (wtype) races with that:
// the client learns of the keyboard only after the keys were sent, and the
// first of them are lost. These two devices never send anything themselves:
// the tests move the seat's cursor and press its buttons through the
// compositor, and type with wtype. Prints "ready" once the compositor has
// both.
//
// The protocols' interfaces (wlroots' virtual pointer, version 1, and the
// virtual keyboard, version 1) are declared here by hand, in the form their
// code generator would write them, since no Debian package ships their
// descriptions for clients.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <wayland-client.h>

namespace {

const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message virtual_pointer_requests[] = {
    {"motion", "uff", no_types},
    {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},
    {"axis", "uuf", no_types},
    {"frame", "", no_types},
    {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types},
    {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};

const wl_interface virtual_pointer_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, virtual_pointer_requests, 0, nullptr,
};

const wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};

const wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
    {"destroy", "", no_types},
};

const wl_interface manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, nullptr,
};

const wl_message virtual_keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", no_types},
};

const wl_interface virtual_keyboard_interface = {
    "zwp_virtual_keyboard_v1", 1, 4, virtual_keyboard_requests, 0, nullptr,
};

const wl_interface* create_keyboard_types[] = {&wl_seat_interface, &virtual_keyboard_interface};

const wl_message keyboard_manager_requests[] = {
    {"create_virtual_keyboard", "on", create_keyboard_types},
};

const wl_interface keyboard_manager_interface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, keyboard_manager_requests, 0, nullptr,
};

// A keyboard must come with a keymap; one key is enough for a device that
// never types.
constexpr char kKeymap[] = R"keymap(xkb_keymap {
xkb_keycodes "(unnamed)" { minimum = 8; maximum = 255; <K1> = 9; };
xkb_types "(unnamed)" { include "complete" };
xkb_compatibility "(unnamed)" { include "complete" };
xkb_symbols "(unnamed)" { key <K1> { [ Escape ] }; };
};
)keymap";
constexpr uint32_t kKeymapFormatXkbV1 = 1;

wl_proxy* manager = nullptr;
wl_proxy* keyboard_manager = nullptr;
wl_proxy* seat = nullptr;

void global_added(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version) {
    (void)data;
    (void)version;
    if (std::strcmp(interface, manager_interface.name) == 0)
        manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &manager_interface, 1));
    else if (std::strcmp(interface, keyboard_manager_interface.name) == 0)
        keyboard_manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &keyboard_manager_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void global_removed(void* data, wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

const wl_registry_listener registry_listener = {global_added, global_removed};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_input: cannot connect to the compositor\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, nullptr);
    wl_display_roundtrip(display);
    if (!manager || !keyboard_manager || !seat) {
        std::fprintf(stderr, "wayland_input: the compositor offers no virtual pointers and keyboards\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_constructor(manager, 0, &virtual_pointer_interface, seat, nullptr);
    wl_proxy* keyboard =
        wl_proxy_marshal_constructor(keyboard_manager, 0, &virtual_keyboard_interface, seat, nullptr);
    const int keymap = memfd_create("keymap", MFD_CLOEXEC);
    if (keymap < 0 || write(keymap, kKeymap, sizeof kKeymap) != static_cast<ssize_t>(sizeof kKeymap)) {
        std::fprintf(stderr, "wayland_input: cannot hold the keymap\n");
        return 1;
    }
    wl_proxy_marshal(keyboard, 0, kKeymapFormatXkbV1, keymap, static_cast<uint32_t>(sizeof kKeymap));
    wl_display_roundtrip(display);
    close(keymap);
    std::printf("ready\n");
    std::fflush(stdout);

    // Serve the compositor until the caller closes standard input.
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
    char buffer[64];
    for (;;) {
        wl_display_flush(display);
        if (poll(watched, 2, -1) < 0) break;
        if (watched[0].revents && read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
        if (watched[1].revents && wl_display_dispatch(display) < 0) break;
    }
    wl_proxy_marshal(keyboard, 3);
    wl_proxy_destroy(keyboard);
    wl_proxy_marshal(pointer, 8);
    wl_proxy_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
