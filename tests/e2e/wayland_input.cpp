// Gives a headless Wayland compositor's seat a pointer and a keyboard, as
// plugging in a mouse and a keyboard does, keeps them there until standard
// input closes, and types on the keyboard what standard input asks:
//
//   wayland_input          then, one command a line on standard input:
//     key CODE 1|0         presses (1) or releases (0) the key with that
//                          Linux input code (KEY_A is 30, ...)
//     mods MASK            the modifiers now held down (xkb's masks: Shift
//                          1, Control 4, Mod1 (Alt) 8)
//
// Prints "ready" once the compositor has both devices, and "done" after each
// command once the compositor has it.
//
// A compositor with no input device tells its clients that the seat has
// neither, and they then ignore pointer and keys altogether. A tool that
// brings a keyboard of its own for each run races with that, and a newer
// compositor even tells the focused client there is "no keymap" until the
// tool's keymap arrives. These devices stay for the whole test: the pointer
// never moves itself (the tests move the seat's cursor and press its
// buttons through the compositor); the keyboard has the US layout on the
// standard key codes from the start.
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
#include <ctime>
#include <string>

#include <wayland-client.h>

namespace {

const wl_interface* no_types[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message virtual_pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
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

// The standard layout on the standard key codes, from the system's
// keyboard descriptions.
constexpr char kKeymap[] = R"keymap(xkb_keymap {
xkb_keycodes { include "evdev+aliases(qwerty)" };
xkb_types { include "complete" };
xkb_compatibility { include "complete" };
xkb_symbols { include "pc+us+inet(evdev)" };
};
)keymap";
constexpr uint32_t kKeymapFormatXkbV1 = 1;

wl_proxy* manager = nullptr;
wl_proxy* keyboard_manager = nullptr;
wl_proxy* seat = nullptr;

void global_added(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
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

uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Carries out one command line; false for one it does not know.
bool Perform(wl_proxy* keyboard, const std::string& line) {
    unsigned code = 0, state = 0, mask = 0;
    if (std::sscanf(line.c_str(), "key %u %u", &code, &state) == 2 && state <= 1) {
        wl_proxy_marshal(keyboard, 1, NowMs(), code, state);
        return true;
    }
    if (std::sscanf(line.c_str(), "mods %u", &mask) == 1) {
        wl_proxy_marshal(keyboard, 2, mask, 0u, 0u, 0u);
        return true;
    }
    return false;
}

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
    wl_proxy* keyboard = wl_proxy_marshal_constructor(keyboard_manager, 0, &virtual_keyboard_interface, seat, nullptr);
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

    // Serve the compositor and the commands until the caller closes
    // standard input.
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
    std::string pending;
    char buffer[256];
    for (;;) {
        wl_display_flush(display);
        if (poll(watched, 2, -1) < 0) break;
        if (watched[0].revents) {
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, static_cast<size_t>(got));
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const bool known = Perform(keyboard, pending.substr(0, end));
                wl_display_roundtrip(display);
                std::printf(known ? "done\n" : "unknown command\n");
                std::fflush(stdout);
            }
        }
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
