#!/usr/bin/python3
"""Drives the built lccalc program as a user does, from start to exit.

    drive_lccalc.py [--wayland] [--lang CODE] [--start-timeout SECONDS] [--output FILE] SCENARIO PROGRAM [ARG...]

Runs inside a session bus (dbus-run-session), either on an X desktop of its
own (tests/desktop/with_x11_desktop.sh), where the pointer and the keys go
through XTEST (xdotool) and what is shown is read from the X server
(xwininfo, import); or, with --wayland, on a headless Wayland compositor
(tests/e2e/with_sway.sh, wayland_desktop.py). The controls are found the way
a screen reader finds them, by role and name on the accessibility bus
(AT-SPI), which also tells where each is, each window's role, the texts
shown and the events a screen reader hears. Nothing calls into the program.
Only the start scenario, which checks the main window's painted layout,
looks at designed places.

Every scenario starts the program afresh (PROGRAM with its arguments: the
built lccalc, or a command that builds and starts it) and ends it by one of
the ways a user leaves it; the process must then end with exit status 0 and
must have written nothing to standard error. With --output, the program's
standard output and error go to FILE and are not judged (a command that
builds first writes its build there); --start-timeout gives such a command
time for the build before its main window shows (default 60 s). With
--lang CODE the program is started with --lang CODE added to its arguments,
as the desktop entry's action for that language starts it, and every text
the scenarios look for is that language's (languages/language_texts.py).
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# One deadline for every wait on the desktop (X server, window manager,
# compositor), the accessibility bus, the program and Wine. Each wait polls
# for the state it needs, so a fast machine waits no longer than it takes;
# the deadline only has to be one that a sanitized build on two loaded cores
# stays well within, so that what fails is a state that never comes.
DEADLINE = 60.0
FIND_WINDOW = os.path.join(HERE, "..", "desktop", "find_window.sh")

# The texts the program shows come from its language tables
# (languages/*.json), in the language it is started in (--lang).
sys.path.insert(0, os.path.join(HERE, "..", "..", "languages"))
import language_texts  # noqa: E402 (found through the path set just above)


class Calculator:
    """One calculation window: its speed button, caption, fields, button and a worked example."""

    def __init__(self, texts, speed_button, example, result):
        # The main window's button that switches it, by its caption; in
        # Russian two buttons read "Индуктивность", and their hints (the
        # calculation windows' own) tell them apart.
        self.speed_button = speed_button
        self.name = texts["calculator"]  # the calculator's name in the table: inductance, ...
        self.hint = texts["hint"]
        self.caption = texts["caption"]
        self.fields = [prompt for prompt, _unit in texts["fields"]]  # each field is named by its prompt
        self.button = texts["button"]  # the button's caption until the first result
        self.example = example  # valid texts, one per field
        self.result = result  # the caption the button then shows


# The worked examples of the user's reference, in the main window's order:
# the texts typed and the digits of the result, the same in every language.
EXAMPLES = [
    (["1000", "100"], "253.30296"),
    (["3650", "10"], "0.19013"),
    (["0.47", "22"], "1565.16404"),
    (["2.5", "20", "0.8", "1"], "11.15235"),
    (["20", "20", "15"], "3.12500"),
]


class FiguresWindow:
    """The coil figures' window: its caption, its fields by their prompts (in
    the order winding diameter, wire diameter, pitch, turns, frequency,
    permittivity), the name of its figures and the coil windows' menu entry
    that opens it."""

    FIELDS = ["winding-diameter", "wire-diameter", "pitch", "turns", "frequency", "permittivity"]

    def __init__(self, texts):
        self.caption = texts["figuresWindow.caption"]
        self.prompts = [texts["figuresWindow.prompt." + key] for key in self.FIELDS]
        self.figures = texts["figuresWindow.figures"]
        self.menu_entry = texts["resultMenu.figures"]

    def fields(self, *keys):
        """An object fill_fields takes: the window's caption and the fields of those keys."""
        return type("Fields", (), {"caption": self.caption,
                                   "fields": [self.prompts[self.FIELDS.index(key)] for key in keys]})


def use_language(code):
    """Sets the texts the scenarios expect to those of the language `code`."""
    global CODE, MAIN_CAPTION, APPLICATION_TITLE, INVALID_INPUT, EXIT_BUTTON, CALCULATORS, FIGURES
    CODE = code
    texts = language_texts.texts(code)
    FIGURES = FiguresWindow(texts)
    MAIN_CAPTION = texts["main.title"]
    APPLICATION_TITLE = texts["program.title"]
    INVALID_INPUT = texts["answer.invalid"]
    # The main window's way out, a push button.
    EXIT_BUTTON = texts["main.button.exit"]
    # The speed buttons' captions are padded with blanks in Russian; names
    # on the accessibility bus are compared without them.
    CALCULATORS = [
        Calculator(window, texts[language_texts.main_button_key(window["calculator"])].strip(), example,
                   language_texts.result_text(code, window["calculator"], digits))
        for window, (example, digits) in zip(language_texts.windows(code), EXAMPLES)]


use_language(language_texts.DEFAULT)


class Failure(Exception):
    pass


def run(*command, check=True):
    done = subprocess.run(command, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


def wait_for(what, predicate, timeout=DEADLINE):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


def point_outside(rect, avoid):
    """A point of `rect` (x, y, width, height) that lies outside `avoid`,
    trying the middle row from left to right; raises when `avoid` covers the row."""
    x, y, width, height = rect
    ax, ay, aw, ah = avoid
    middle = y + height // 2
    for px in range(x + 4, x + width - 4, 4):
        if not (ax <= px < ax + aw and ay <= middle < ay + ah):
            return px, middle
    raise Failure(f"{rect} is covered by {avoid}: nothing of it can be clicked")


# ---------------------------------------------------------------- the X server

class X11Desktop:
    """Windows, pointer and keys on the X server (XTEST through xdotool)."""

    name = "X11"

    @staticmethod
    def _find_window(title, timeout, program=None):
        command = [FIND_WINDOW, "--timeout", str(timeout), title]
        if program is not None:
            command[1:1] = ["--while-running", str(program.process.pid)]
        return subprocess.run(command, capture_output=True, text=True)

    def windows_named(self, title):
        """The shown window captioned `title`, if there is one, in a list."""
        done = self._find_window(title, 0)
        return [int(done.stdout.split()[0])] if done.returncode == 0 else []

    def window_named(self, title, timeout=DEADLINE, program=None):
        """Waits for a shown window captioned `title`; gives up early once `program` has ended."""
        done = self._find_window(title, timeout, program)
        if done.returncode != 0:
            raise Failure(done.stderr.strip() or f"no window {title!r}")
        return int(done.stdout.split()[0])

    def _info(self, window):
        return run("xwininfo", "-id", str(window), check=False)

    def is_viewable(self, window):
        return "Map State: IsViewable" in self._info(window)

    def client_rect(self, window):
        """The client area on the screen: x, y, width, height."""
        info = self._info(window)
        found = [re.search(pattern, info) for pattern in
                 (r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)",
                  r"Width:\s+(\d+)", r"Height:\s+(\d+)")]
        if not all(found):
            raise Failure(f"window {window:#x} has no geometry: {info.strip()}")
        return tuple(int(f.group(1)) for f in found)

    def active_window(self):
        out = run("xdotool", "getactivewindow", check=False).strip()
        return int(out) if out.isdigit() else None

    def activate(self, window):
        # Asked again each second until it holds: when a box closes, the
        # program gives the activation back to the window it had before,
        # which on a loaded machine can come after this request.
        asked = [0.0]

        def active():
            if self.active_window() == window:
                return True
            if time.monotonic() - asked[0] >= 1.0:
                run("xdotool", "windowactivate", str(window))
                asked[0] = time.monotonic()
            return False

        wait_for(f"window {window:#x} to become active", active)

    def frame_of(self, window):
        """The window manager's frame around a top-level window (the window itself without one)."""
        info = run("xwininfo", "-tree", "-id", str(window), check=False)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", info)
        root = re.search(r"Root window id: (0x[0-9a-f]+)", info)
        if parent and root and parent.group(1) != root.group(1):
            return int(parent.group(1), 16)
        return window

    def pointer_over(self, window):
        """Whether the pointer is over the window (over its frame, as X reports it): no other window covers it there."""
        out = run("xdotool", "getmouselocation", "--shell")
        found = re.search(r"WINDOW=(\d+)", out)
        return bool(found) and int(found.group(1)) in (window, self.frame_of(window))

    def move_pointer(self, window, point):
        x, y = self.client_rect(window)[:2]
        run("xdotool", "mousemove", str(x + point[0]), str(y + point[1]))

    def press_pointer(self, button=1):
        run("xdotool", "click", str(button))

    def key(self, *keys):
        run("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, text):
        run("xdotool", "type", "--delay", "2", text)

    def close_request(self, window):
        # What the window manager sends when its close box is clicked.
        run("wmctrl", "-i", "-c", hex(window))

    # The clipboard as another program reads and fills it (xclip). A filler
    # stays behind to serve its text until another program takes the
    # clipboard, as a copying program does; its output goes nowhere, or
    # reading it would wait for that.
    def clipboard(self):
        return run("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING", check=False)

    def set_clipboard(self, text):
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)

    def alt_f4(self, window):
        self.activate(window)
        self.key("alt+F4")

    def screenshot_rgb(self, window):
        """The window's pixels as (width, height, bytes of R, G, B)."""
        width, height = self.client_rect(window)[2:]
        pixels = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                                capture_output=True, check=True).stdout
        if len(pixels) != width * height * 3:
            raise Failure(f"screenshot of {window:#x}: {len(pixels)} bytes for {width}x{height}")
        return width, height, pixels


def click(desk, window, point, button=1, timeout=DEADLINE):
    """A click at `point` of the window's client area (the left button, or
    `button`: 3 is the right one), as the pointer does it; fails unless the
    pointer is then over that window."""
    desk.move_pointer(window, point)
    wait_for(f"the pointer over window {window:#x}", lambda: desk.pointer_over(window), timeout)
    desk.press_pointer(button)


def pixel(shot, x, y):
    width, _, pixels = shot
    at = (y * width + x) * 3
    return tuple(pixels[at:at + 3])


# ------------------------------------------------------------- the program

# How the warnings of Qt's accessibility bridge begin.
BRIDGE_WARNING = "QSpiApplication::"
# Qt 6.8's word, at start, that the locale the settings name (a test's
# en_US.UTF-8 or de_AT.UTF-8) is not installed on this machine, so that it
# reads text as UTF-8 all the same: the machine's, not the program's.
QT_LOCALE_FALLBACK = re.compile(
    r'Detected locale "[^"\n]*" with character encoding "[^"\n]*", which is not UTF-8\.\n'
    r'Qt depends on a UTF-8 locale, and has switched to "[^"\n]*" instead\.\n'
    r'If this causes problems, reconfigure your locale\. See the locale\(1\) manual\n'
    r'for more information\.\n')


class Program:
    """The lccalc process (or the command that starts it), its standard
    error kept in a file; with `output`, its standard output and error go
    to that file instead, and its standard error is not judged."""

    def __init__(self, command, extra_env=None, output=None, start_timeout=DEADLINE):
        env = dict(os.environ)
        # A desktop session gives every program a private runtime folder.
        self.runtime_dir = tempfile.TemporaryDirectory()
        os.chmod(self.runtime_dir.name, 0o700)
        env["XDG_RUNTIME_DIR"] = self.runtime_dir.name
        # The controls are found on the accessibility bus, which the
        # program serves once a screen reader is running, or when told.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # A value of None takes the variable out of the program's environment.
        for name, value in (extra_env or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.output = output
        self.start_timeout = start_timeout  # how long its main window may take to show
        if output is None:
            self.stderr_file = tempfile.TemporaryFile()
            stdout, stderr = subprocess.DEVNULL, self.stderr_file
        else:
            self.stderr_file = open(output, "ab")
            stdout = stderr = self.stderr_file
        self.started = time.monotonic()
        # A session of its own, so that a command that builds the program
        # first can be ended with everything it started.
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr, env=env,
                                        start_new_session=True)

    def stderr(self):
        """What the program wrote on standard error, but for the warnings of
        Qt's accessibility bridge, which the tests turn on: on a loaded
        machine the screen reader's registry can answer later than the
        bridge waits for it, and the bridge says so."""
        if self.output is not None:
            raise Failure(f"the program's standard error went to {self.output}")
        self.stderr_file.seek(0)
        text = self.stderr_file.read().decode("utf-8", "replace")
        text = QT_LOCALE_FALLBACK.sub("", text)
        return "".join(line for line in text.splitlines(keepends=True) if not line.startswith(BRIDGE_WARNING))

    def last_output(self):
        """Its standard error, or the end of the file its output went to: for messages."""
        if self.output is None:
            return self.stderr()
        with open(self.output, encoding="utf-8", errors="replace") as log:
            return "".join(log.readlines()[-20:])

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=DEADLINE, state=None):
        """The exit status; past the deadline, a failure that also gives
        `state()`, read while the program still runs."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            seen = f" ({state()})" if state else ""
            self.end_quietly()
            raise Failure(f"the program did not end within {timeout} s{seen}; its output:\n{self.last_output()}")

    def end_quietly(self):
        """Ends the process and whatever it started and left running."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, exc_type, exc, traceback):
        # A scenario that failed says whether the program was still running
        # then and what it wrote, so that a crash (a sanitizer's report) is
        # told from a window that did not come.
        if exc_type is not None:
            state = ("still running" if self.running()
                     else f"ended with exit status {describe_status(self.process.returncode)}")
            output = self.last_output().strip() or "(nothing)"
            print(f"  the program when the scenario failed: {state}; its output: {output}", file=sys.stderr)
        self.end_quietly()
        return False


def main_window(desk, program):
    try:
        window = desk.window_named(MAIN_CAPTION, program.start_timeout, program)
    except Failure as failure:
        raise Failure(f"{failure}; the program's output:\n{program.last_output()}") from None
    wait_for("the main window to be viewable", lambda: desk.is_viewable(window))
    if not program.running():
        raise Failure(f"the program ended at start-up: {program.last_output()}")
    print(f"  the main window after {time.monotonic() - program.started:.1f} s")
    return window


def describe_status(status):
    """An exit status as a shell would tell it: 0, 1, or "139 (SIGSEGV)"."""
    if status < 0:
        try:
            name = signal.Signals(-status).name
        except ValueError:
            name = f"signal {-status}"
        return f"{128 - status} ({name})"
    return str(status)


def expect_clean_exit(program, how, state=None):
    status = program.wait_for_exit(state=state)
    print(f"  {how}: exit status {describe_status(status)}")
    if status != 0:
        raise Failure(f"{how}: exit status {describe_status(status)}; its output:\n{program.last_output()}")
    if program.output is None and program.stderr():
        raise Failure(f"{how}: standard error is not empty:\n{program.stderr()}")


# The roles of the controls the scenarios use, as AT-SPI names them.
BUTTON = ("PUSH_BUTTON",)
FIELD = ("TEXT", "ENTRY")


def click_control(desk, bus, window, caption, roles, name, description=None, button=1):
    """A click (left, or `button`) in the middle of the control that the
    accessibility bus names so in window `caption` (shown on the desktop as
    `window`)."""
    x, y, width, height = bus.place(bus.control(caption, roles, name, description))
    click(desk, window, (x + width // 2, y + height // 2), button)


def show_calculator(desk, bus, main, calc):
    """Clicks the calculator's speed button and waits until its window is
    shown and active, on the desktop and in the program itself (which
    announces it on the accessibility bus): a program that has yet to take
    the activation could take it back from the next window activated."""
    desk.activate(main)
    mark = bus.mark()
    click_control(desk, bus, main, MAIN_CAPTION, BUTTON, calc.speed_button, calc.hint)
    window = desk.window_named(calc.caption)
    wait_for(f"{calc.caption!r} to be viewable", lambda: desk.is_viewable(window))
    wait_for(f"{calc.caption!r} to become active", lambda: desk.active_window() == window)
    wait_for(f"{calc.caption!r} to be announced active", lambda: bus.heard_since(mark, ACTIVATE, calc.caption))
    return window


def fill_fields(desk, bus, window, calc, texts):
    """Types each text into its field, then waits until the field shows it
    before the pointer moves on, as a user who looks at the field does: on
    Wayland the keys (a virtual keyboard) and the clicks (the compositor's
    seat) come by separate ways, and a click can overtake the last keys of a
    slow program."""
    for name, text in zip(calc.fields, texts):
        click_control(desk, bus, window, calc.caption, FIELD, name)
        desk.key("ctrl+a", "BackSpace")
        desk.type_text(text)
        try:
            wait_for(f"the field {name!r} of {calc.caption!r} to show {text!r}",
                     lambda: bus.field_text(calc.caption, name) == text)
        except Failure as failure:
            raise Failure(f"{failure}; it shows {bus.field_text(calc.caption, name)!r}") from None


def leave_by_exit_button(desk, bus, main):
    desk.activate(main)
    click_control(desk, bus, main, MAIN_CAPTION, BUTTON, EXIT_BUTTON)


def dismiss_box(desk, back_to=None):
    """Waits for a box captioned with the application title and dismisses it
    with Enter; then, with `back_to`, waits until that window, which had the
    activation before the box, has it again (the program hands it back a
    little after the box has gone, and a click meanwhile could land on a
    window that is about to be raised)."""
    box = desk.window_named(APPLICATION_TITLE)
    wait_for("the box to become active", lambda: desk.active_window() == box)
    desk.key("Return")
    wait_for("the box to go", lambda: not desk.windows_named(APPLICATION_TITLE))
    if back_to is not None:
        wait_for("the activation back where it was before the box", lambda: desk.active_window() == back_to)
    return box


# ------------------------------------------------------------- accessibility

BUS_LAUNCHER = ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]
NAME_CHANGE = "object:property-change:accessible-name"
ACTIVATE = "window:activate"
# What a screen reader listens to while the windows are used.
HEARD_EVENTS = [NAME_CHANGE, ACTIVATE, "window:create"]


class Accessibility:
    """The accessibility bus as a screen reader uses it: the tree of the
    program's windows, read by role and name, and the events it sends."""

    def __init__(self, launcher=BUS_LAUNCHER, answers=None, timeout=DEADLINE):
        # The bus's socket goes into the runtime folder, or into one under
        # the home folder that every test running at the same time would
        # share: a folder of its own. The program and this driver find the
        # bus through the session bus.
        self.runtime_dir = tempfile.TemporaryDirectory()
        os.chmod(self.runtime_dir.name, 0o700)
        self.launcher = subprocess.Popen(launcher, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir.name))
        try:
            import gi  # noqa: E402 (only where the bus runs)
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi, GLib
            self.atspi, self.glib = Atspi, GLib
            wait_for("the accessibility bus", answers or self._bus_answers, timeout)
            self.heard = []
            self.listener = Atspi.EventListener.new(self._hear)
            for event in HEARD_EVENTS:
                self.listener.register(event)
        except BaseException:
            # Nothing else would stop it: __exit__ runs only for a bus that started.
            self._stop_launcher()
            raise

    def _stop_launcher(self):
        self.launcher.terminate()
        self.launcher.wait()
        self.runtime_dir.cleanup()

    def _bus_answers(self):
        try:
            self.atspi.get_desktop(0).get_child_count()
            return True
        except Exception:
            return False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._stop_launcher()
        return False

    def _hear(self, event):
        source = event.source
        self.heard.append((event.type, source.get_role(), source.get_name()))

    def pump(self):
        """Delivers the events that have arrived."""
        context = self.glib.MainContext.default()
        while context.iteration(False):
            pass

    # Roles are compared by number: their names differ between releases of
    # the accessibility library ("push button" earlier, "button" now).
    def role_of(self, node):
        """The role's name, for messages only."""
        return self.atspi.role_get_name(node.get_role())

    def role_is(self, node, *names):
        return node.get_role() in [getattr(self.atspi.Role, name) for name in names]

    def _application(self):
        desktop = self.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "lccalc":
                return app
        return None

    def _top_level(self, caption):
        app = self._application()
        if app is not None:
            for i in range(app.get_child_count()):
                child = app.get_child_at_index(i)
                if child is not None and child.get_name() == caption:
                    return child
        self._read_again()
        return None

    def _read_again(self):
        """Drops what the accessibility library keeps of the desktop's
        programs, so that the next look asks them again. It keeps each
        program's tree as first read and follows it by the program's events
        alone: a tree read while the program was still making its windows
        (which on a loaded machine overlaps the driver's first look) could
        stay without them however long one waits."""
        self.atspi.get_desktop(0).clear_cache()

    def window(self, caption):
        try:
            return wait_for(f"{caption!r} on the accessibility bus", lambda: self._top_level(caption))
        except Failure as failure:
            raise Failure(f"{failure} ({self._listing()})") from None

    def _listing(self):
        """What the bus shows of the program, for a failure's message."""
        app = self._application()
        if app is None:
            names = [self.atspi.get_desktop(0).get_child_at_index(i) for i in
                     range(self.atspi.get_desktop(0).get_child_count())]
            return f"the program is not on the bus, which lists {[n.get_name() for n in names if n]!r}"
        children = [app.get_child_at_index(i) for i in range(app.get_child_count())]
        return f"the program lists the windows {[c.get_name() for c in children if c]!r}"

    def _descendants(self, node, depth=0):
        if node is None or depth > 12:
            return
        yield node
        for i in range(node.get_child_count()):
            yield from self._descendants(node.get_child_at_index(i), depth + 1)

    def push_button_names(self, caption):
        return [node.get_name() for node in self._descendants(self.window(caption))
                if self.role_is(node, "PUSH_BUTTON")]

    # Names are compared without their surrounding blanks: the speed
    # buttons' captions are padded with blanks to stand centred, which a
    # screen reader passes over.
    def controls(self, caption, roles, name, description=None):
        found = [node for node in self._descendants(self.window(caption))
                 if self.role_is(node, *roles) and (node.get_name() or "").strip() == name
                 and (description is None or node.get_description() == description)]
        if not found:
            self._read_again()
        return found

    def control(self, caption, roles, name, description=None, timeout=DEADLINE):
        """The one control of window `caption` with that role, name and, where given, description."""
        what = f"{' or '.join(roles).lower()} {name!r} in {caption!r}"
        found = wait_for(what, lambda: self.controls(caption, roles, name, description), timeout)
        if len(found) > 1:
            raise Failure(f"{len(found)} controls are {what}")
        return found[0]

    def place(self, node):
        """Where the control is in its window's client area: x, y, width, height."""
        at = self.atspi.Component.get_extents(node, self.atspi.CoordType.WINDOW)
        # Qt gives the place in window coordinates right, but as the size
        # there the far corner's place on the screen; a size is the same in
        # any coordinates, so it is taken from the screen's.
        size = self.atspi.Component.get_extents(node, self.atspi.CoordType.SCREEN)
        return at.x, at.y, size.width, size.height

    def field_text(self, caption, name):
        """The text of the edit field that window `caption` names so."""
        # Through the Text interface itself: newer accessibility libraries
        # make Accessible.get_text() return that interface, not the text.
        return self.atspi.Text.get_text(self.control(caption, FIELD, name), 0, -1)

    def texts(self, caption):
        return [node.get_name() for node in self._descendants(self.window(caption)) if node.get_name()]

    def expect_window_role(self, caption, *roles):
        node = self.window(caption)
        if not self.role_is(node, *roles):
            raise Failure(f"{caption!r} has the role {self.role_of(node)!r}, not {' or '.join(roles).lower()}")
        return self.role_of(node)

    def mark(self):
        """A mark in the events heard so far, for heard_since."""
        self.pump()
        return len(self.heard)

    def heard_since(self, mark, kind, name):
        """The events of that kind from a source of that name heard since the mark."""
        self.pump()
        return [(kind_, role, text) for kind_, role, text in self.heard[mark:] if kind_ == kind and text == name]

    def heard_so_far(self):
        self.pump()
        return [(kind, self.atspi.role_get_name(role), text) for kind, role, text in self.heard]

    def name_changes_to(self, name):
        """The name-change events heard so far that announce `name` on a push button."""
        self.pump()
        return [(kind, self.atspi.role_get_name(role), text) for kind, role, text in self.heard
                if kind == NAME_CHANGE and role == self.atspi.Role.PUSH_BUTTON and text == name]


# --------------------------------------------------------------- scenarios

def scenario_start(desk, bus, start):
    """The main window is shown and painted; standard error holds only the shown report."""
    with start({"LCCALC_REPORT_SHOWN": "1"}) as program:
        main = main_window(desk, program)
        for calc in CALCULATORS:
            if desk.windows_named(calc.caption):
                raise Failure(f"{calc.caption!r} is shown at start")

        # Painted: the face colour of the panels, the captions' colours and
        # the picture, each where it is designed to be.
        def painted():
            shot = desk.screenshot_rgb(main)
            colours = {pixel(shot, x, y) for y in range(0, shot[1], 2) for x in range(0, shot[0], 2)}
            maroon_text = any(pixel(shot, x, y) == (128, 0, 0) for y in range(198, 228) for x in range(18, 346))
            blue_text = any(pixel(shot, x, y) == (0, 0, 255) for y in range(18, 48) for x in range(18, 147))
            return len(colours) > 20 and maroon_text and blue_text

        wait_for("the main window to be painted", painted)
        lines = program.stderr().splitlines()
        if not lines or not all(re.fullmatch(r"lccalc: shown \d+", line) for line in lines) or len(lines) != 1:
            raise Failure(f"standard error at start: {lines!r}")
        leave_by_exit_button(desk, bus, main)
        status = program.wait_for_exit()
        if status != 0 or len(program.stderr().splitlines()) != 1:
            raise Failure(f"after start: exit status {describe_status(status)}, standard error {program.stderr()!r}")
        print(f"  start, then {EXIT_BUTTON}: exit status {describe_status(status)}")


def scenario_calculators(desk, bus, start):
    """Each speed button shows its window; a valid input gives its result, an
    invalid one the invalid-input box; then Выход with all five shown. A
    screen reader is told that each is a window, that the box is a dialog or
    an alert, and hears each result as the button's new name."""
    with start() as program:
        main = main_window(desk, program)
        print(f"  {MAIN_CAPTION}: role {bus.expect_window_role(MAIN_CAPTION, 'FRAME')!r}")
        for calc in CALCULATORS:
            window = show_calculator(desk, bus, main, calc)
            print(f"  {calc.caption}: role {bus.expect_window_role(calc.caption, 'FRAME')!r}")
            start_caption = bus.push_button_names(calc.caption)
            fill_fields(desk, bus, window, calc, calc.example)
            click_control(desk, bus, window, calc.caption, BUTTON, calc.button)
            try:
                heard = wait_for(f"the name change to {calc.result!r} on the accessibility bus",
                                 lambda: bus.name_changes_to(calc.result))
            except Failure as failure:
                raise Failure(f"{failure}; heard {bus.heard_so_far()}") from None
            if calc.result not in bus.push_button_names(calc.caption):
                raise Failure(f"{calc.caption!r} does not show {calc.result!r}: {bus.push_button_names(calc.caption)}")
            shown = [name for name in bus.push_button_names(calc.caption) if name not in start_caption]
            print(f"  {calc.caption}: {' / '.join(calc.example)} -> {shown}, heard {heard[0]}")

            fill_fields(desk, bus, window, calc, ["abc"] + calc.example[1:])
            click_control(desk, bus, window, calc.caption, BUTTON, calc.result)
            box = desk.window_named(APPLICATION_TITLE)
            texts = bus.texts(APPLICATION_TITLE)
            if INVALID_INPUT not in texts:
                raise Failure(f"the box shows {texts!r}, not {INVALID_INPUT!r}")
            box_role = bus.expect_window_role(APPLICATION_TITLE, "DIALOG", "ALERT")
            dismiss_box(desk, back_to=window)
            if not desk.is_viewable(window) or not program.running():
                raise Failure(f"{calc.caption!r} is gone after the box")
            print(f"  {calc.caption}: abc -> box {INVALID_INPUT!r} (role {box_role!r}), dismissed (box {box:#x})")
        for calc in CALCULATORS:
            if not desk.is_viewable(desk.window_named(calc.caption)):
                raise Failure(f"{calc.caption!r} is not shown before {EXIT_BUTTON}")
        leave_by_exit_button(desk, bus, main)
        expect_clean_exit(program, f"{EXIT_BUTTON} with all five windows shown")


# What the clipboard holds before each copy: a text no window shows.
CLIPBOARD_BEFORE = "clipboard before the copy"


def button_quarter(desk, bus, window, caption, name):
    """The pixels of the lower right quarter of the button that window
    `caption` names so: where its context menu opens, at the middle of the
    button, and no field or caret is. A menu popped up over the window is
    read from the screen with it (import and grim read the screen's pixels)."""
    x, y, width, height = bus.place(bus.control(caption, BUTTON, name))
    shot = desk.screenshot_rgb(window)
    return [pixel(shot, px, py) for py in range(y + height // 2, y + height - 2)
            for px in range(x + width // 2, x + width - 2)]


def open_result_menu(desk, bus, window, caption, name):
    """A right click on the result button; waits until its menu covers the
    button's lower right quarter, and gives what that quarter showed before."""
    # The pointer over the button first: a button under the pointer is drawn
    # lit, and so it is again once the menu has gone.
    x, y, width, height = bus.place(bus.control(caption, BUTTON, name))
    desk.move_pointer(window, (x + width // 2, y + height // 2))
    wait_for(f"the pointer over window {window:#x}", lambda: desk.pointer_over(window))

    # Qt lights the button when it handles the pointer's coming, and redraws
    # it for a new result, neither of which anything outside the program can
    # see: the quarter unchanged over 0.3 s stands for it being drawn. On a
    # machine that holds the program off the cores for longer, "before" can
    # be a look the button leaves later, and the menu's wait below may then
    # take that change for the menu (a load this test cannot be independent
    # of; the quiet spell makes it rare).
    def still_since(shots):
        time.sleep(0.1)
        shots.append(button_quarter(desk, bus, window, caption, name))
        return len(shots) >= 4 and all(shot == shots[-1] for shot in shots[-4:])

    shots = []
    wait_for("the button to be drawn under the pointer", lambda: still_since(shots))
    before = shots[-1]
    click_control(desk, bus, window, caption, BUTTON, name, button=3)
    menu = []
    wait_for("the result button's menu", lambda: still_since(menu) and menu[-1] != before)
    return before


def copy_by_menu(desk, bus, window, calc):
    """The result copied by the first entry of the result button's menu: what
    the clipboard then holds. Where a loaded machine drew the button late,
    the menu's wait can take that drawing for the menu (open_result_menu says
    why), and the keys then go before the menu is up: nothing is copied and
    the menu stays open. So a copy not seen within a short while is tried
    once more, from a closed menu, and the output says so; a second miss
    fails, under the one deadline."""
    for attempt in (1, 2):
        desk.set_clipboard(CLIPBOARD_BEFORE)
        wait_for("the clipboard to be filled", lambda: desk.clipboard() == CLIPBOARD_BEFORE)
        open_result_menu(desk, bus, window, calc.caption, calc.result)
        desk.key("Down", "Return")
        try:
            return wait_for("the result on the clipboard after the menu",
                            lambda: desk.clipboard() == calc.result and desk.clipboard(),
                            timeout=DEADLINE if attempt == 2 else 15)
        except Failure:
            if attempt == 2:
                raise
            print(f"  {calc.caption}: nothing on the clipboard 15 s after the menu's keys; the menu once more")
            desk.key("Escape")
    raise AssertionError("unreachable")


def scenario_copy(desk, bus, start):
    """Each window's result line goes onto the clipboard, as another program
    reads it there, by Ctrl+C on the result button and by the first entry of
    its context menu; before a result the menu copies nothing (tst_result_copy
    reads its disabled entry, and Ctrl+C then, itself: the accessibility bus
    lists no popup menu)."""
    with start() as program:
        main = main_window(desk, program)
        for calc in CALCULATORS:
            window = show_calculator(desk, bus, main, calc)
            desk.set_clipboard(CLIPBOARD_BEFORE)
            wait_for("the clipboard to be filled", lambda: desk.clipboard() == CLIPBOARD_BEFORE)
            before = open_result_menu(desk, bus, window, calc.caption, calc.button)
            # The copy entry is disabled: nothing is chosen, the menu stays.
            # The coil windows' menu has the figures' entry under it, which
            # Down may reach where the style passes over a disabled entry
            # (it does on Wayland): there the menu is only closed.
            if calc.name not in COIL_WINDOWS:
                desk.key("Down", "Return")
            desk.key("Escape")
            wait_for("the menu to close",
                     lambda: button_quarter(desk, bus, window, calc.caption, calc.button) == before)
            if not desk.windows_named(calc.caption) or desk.windows_named(APPLICATION_TITLE):
                raise Failure(f"the menu before a result did more than nothing in {calc.caption!r}")

            fill_fields(desk, bus, window, calc, calc.example)
            click_control(desk, bus, window, calc.caption, BUTTON, calc.button)
            wait_for(f"the result {calc.result!r}", lambda: bus.name_changes_to(calc.result))
            if desk.clipboard() != CLIPBOARD_BEFORE:
                raise Failure(f"the clipboard holds {desk.clipboard()!r} before anything was copied")
            desk.key("ctrl+c")  # the button has the focus since the click
            by_keys = wait_for("the result on the clipboard after Ctrl+C",
                               lambda: desk.clipboard() == calc.result and desk.clipboard())

            by_menu = copy_by_menu(desk, bus, window, calc)
            if calc.result not in bus.push_button_names(calc.caption):
                raise Failure(f"{calc.caption!r} no longer shows {calc.result!r} after copying")
            print(f"  {calc.caption}: Ctrl+C -> clipboard {by_keys!r}; menu -> clipboard {by_menu!r}")
        leave_by_exit_button(desk, bus, main)
        expect_clean_exit(program, f"{EXIT_BUTTON} after copying from all five windows")


# The coil of the figures' worked example in the coil-inductance window:
# ℓ = 200 mm, D = 50 mm, N = 35; then d = 1.44 mm and 13.562 MHz typed into
# the figures. What no one here worked out: that window's formula gives
# 13.79505 µH, Nagaoka's coefficient with Rosa's corrections 14.187 µH (to 4
# digits 14.19), annealed copper's skin depth at 13.562 MHz is 17.94 µm.
FIGURES_COIL = ["200", "50", "35"]
# The windows whose result button's menu opens the figures.
COIL_WINDOWS = ("coil-turns", "coil-inductance")
FIGURES_DIGITS = ["13.79505", "14.19", "17.94"]


def figures_text(bus):
    return bus.field_text(FIGURES.caption, FIGURES.figures)


def open_figures(desk, bus, how, keys, active=True):
    """Opens the figures from the active coil window by `keys` and waits
    until the figures' window is shown and, where the window manager keeps
    an active window (twm keeps none for others to ask), active and
    announced so."""
    mark = bus.mark()
    desk.key(*keys)
    window = desk.window_named(FIGURES.caption)
    wait_for(f"{FIGURES.caption!r} to be viewable after {how}", lambda: desk.is_viewable(window))
    if not active:
        return window
    wait_for(f"{FIGURES.caption!r} to become active after {how}", lambda: desk.active_window() == window)
    wait_for(f"{FIGURES.caption!r} to be announced active", lambda: bus.heard_since(mark, ACTIVATE, FIGURES.caption))
    return window


def expect_fields(bus, expected):
    shown = [bus.field_text(FIGURES.caption, prompt) for prompt in FIGURES.prompts[:len(expected)]]
    if shown != expected:
        raise Failure(f"{FIGURES.caption!r} holds {shown}, not the coil {expected}")


def scenario_coil_figures(desk, bus, start):
    """The coil-inductance window's coil opened in the figures by Ctrl+F, the
    wire and a frequency typed, Enter: the figures hold the window's own
    inductance and the published ones; they are copied as another program
    reads them. Then the turns window's result button's menu opens them with
    its coil and the turns found. The figures' window is a window to a screen
    reader, closing it leaves the program running, and the exit button ends it."""
    with start() as program:
        main = main_window(desk, program)
        inductance = CALCULATORS[4]
        window = show_calculator(desk, bus, main, inductance)
        fill_fields(desk, bus, window, inductance, FIGURES_COIL)
        click_control(desk, bus, window, inductance.caption, BUTTON, inductance.button)
        result = language_texts.result_text(CODE, inductance.name, FIGURES_DIGITS[0])
        wait_for(f"the result {result!r}", lambda: bus.name_changes_to(result))

        figures = open_figures(desk, bus, "Ctrl+F", ["ctrl+f"])
        print(f"  {FIGURES.caption}: role {bus.expect_window_role(FIGURES.caption, 'FRAME')!r}")
        expect_fields(bus, ["50", "", "5.71428571429", "35"])
        fill_fields(desk, bus, figures, FIGURES.fields("wire-diameter", "frequency"), ["1.44", "13562"])
        desk.key("Return")
        lines = wait_for("the figures", lambda: all(d in figures_text(bus) for d in FIGURES_DIGITS) and figures_text(bus))
        print(f"  {FIGURES.caption}: {len(lines.splitlines())} lines, {', '.join(FIGURES_DIGITS)} among them")

        desk.set_clipboard(CLIPBOARD_BEFORE)
        wait_for("the clipboard to be filled", lambda: desk.clipboard() == CLIPBOARD_BEFORE)
        click_control(desk, bus, figures, FIGURES.caption, FIELD, FIGURES.figures)
        desk.key("ctrl+a", "ctrl+c")
        wait_for("the figures on the clipboard", lambda: desk.clipboard().strip() == lines.strip())

        desk.alt_f4(figures)
        wait_for(f"{FIGURES.caption!r} to close", lambda: not desk.is_viewable(figures))
        if not program.running() or not desk.is_viewable(main):
            raise Failure(f"closing {FIGURES.caption!r} ended more than that window")

        turns = CALCULATORS[3]
        window = show_calculator(desk, bus, main, turns)
        fill_fields(desk, bus, window, turns, turns.example)
        click_control(desk, bus, window, turns.caption, BUTTON, turns.button)
        wait_for(f"the result {turns.result!r}", lambda: bus.name_changes_to(turns.result))
        open_result_menu(desk, bus, window, turns.caption, turns.result)
        open_figures(desk, bus, "the menu's second entry", ["Down", "Down", "Return"])
        found = re.search(r"[0-9]+\.[0-9]{5}", turns.result).group(0)
        expect_fields(bus, turns.example[1:] + [found])
        print(f"  {turns.caption}: menu -> {FIGURES.caption!r} with {turns.example[1:] + [found]}")
        leave_by_exit_button(desk, bus, main)
        expect_clean_exit(program, f"{EXIT_BUTTON} after the coil figures")


def leave_by_close_request(desk, bus, main):
    desk.close_request(main)


def leave_by_alt_f4(desk, bus, main):
    desk.alt_f4(main)
    # On a heavily loaded machine a key sent through XTEST may be lost before
    # the window manager's binding sees it: when the window is still up, the
    # key is pressed once more, as a user would. A window that goes while the
    # process lives on is a hang, which expect_clean_exit reports.
    if desk.is_viewable(main):
        try:
            wait_for("the main window to go after Alt+F4", lambda: not desk.is_viewable(main), 10.0)
        except Failure:
            print("  the main window still up 10 s after Alt+F4: pressed again")
            desk.alt_f4(main)


# The ways out: how many calculation windows are shown first, and how the
# user then leaves.
EXITS = {
    "exit-button": (0, leave_by_exit_button, "Выход with no calculation window shown"),
    "exit-all-five": (5, leave_by_exit_button, "Выход with all five calculation windows shown"),
    "close-box": (1, leave_by_close_request, "the window manager's close request, one calculation window shown"),
    "alt-f4": (0, leave_by_alt_f4, "Alt+F4 on the main window"),
}


def scenario_exit(desk, bus, start, shown, leave, how):
    with start() as program:
        main = main_window(desk, program)
        for calc in CALCULATORS[:shown]:
            show_calculator(desk, bus, main, calc)
        leave(desk, bus, main)
        # Where it does not end, whether its window went tells a request it
        # never acted on from a hang on its way out.
        expect_clean_exit(program, how, lambda: "the main window is " +
                          ("still shown" if desk.windows_named(MAIN_CAPTION) else "gone"))


def click_exit_under_box(desk, bus, main, box):
    """Clicks Выход where the box does not cover it. The pointer must then
    be over the main window, or the click would test nothing."""
    box_rect = desk.client_rect(box)
    main_x, main_y = desk.client_rect(main)[:2]
    x, y, width, height = bus.place(bus.control(MAIN_CAPTION, BUTTON, EXIT_BUTTON))
    x, y = point_outside((main_x + x, main_y + y, width, height), box_rect)
    click(desk, main, (x - main_x, y - main_y))


def scenario_modal_box(desk, bus, start):
    """While the box is up the main window takes no input; once it is
    dismissed, the program takes input again and Выход ends it cleanly."""
    with start() as program:
        main = main_window(desk, program)
        calc, other = CALCULATORS[0], CALCULATORS[1]
        window = show_calculator(desk, bus, main, calc)
        fill_fields(desk, bus, window, calc, ["abc", "100"])
        click_control(desk, bus, window, calc.caption, BUTTON, calc.button)
        box = desk.window_named(APPLICATION_TITLE)
        wait_for("the box to become active", lambda: desk.active_window() == box)

        # Выход while the box is up, then Enter on the box. The program takes
        # its input in order: once the box has gone, it has had the click.
        click_exit_under_box(desk, bus, main, box)
        dismiss_box(desk)
        # Had the click ended it, nothing after the box would be taken:
        # another speed button must still show its window.
        shown = show_calculator(desk, bus, main, other)
        if not program.running() or not all(desk.is_viewable(w) for w in (main, window, shown)):
            raise Failure("Выход worked while the box was up, or a window went with the box")

        leave_by_exit_button(desk, bus, main)
        expect_clean_exit(program, "Выход after the invalid-input box was dismissed")


# The user's language settings and the language both programs must then
# choose: the first of the user's languages that has a table; English where
# they name languages and none of ours; Russian where they name none (C,
# POSIX, nothing set); --lang before all. LANGUAGE counts only where the messages locale names a
# language, as gettext reads it.
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
LANGUAGE_CASES = [
    ({"LANG": "en_US.UTF-8"}, [], "en"),
    ({"LANGUAGE": "fr:en", "LANG": "fr_FR.UTF-8"}, [], "en"),
    ({"LC_ALL": "ru_RU.UTF-8", "LANG": "en_US.UTF-8"}, [], "ru"),
    ({"LC_MESSAGES": "en_GB.UTF-8", "LANG": "ru_RU.UTF-8"}, [], "en"),
    ({"LANG": "de_AT.UTF-8"}, [], "de"),  # a region without a file of its own: the language's
    ({"LANGUAGE": "fr:de:en", "LANG": "fr_FR.UTF-8"}, [], "de"),
    ({"LANG": "C.UTF-8"}, [], "ru"),
    ({"LANG": "POSIX"}, [], "ru"),
    ({}, [], "ru"),
    ({"LANG": "fr_FR.UTF-8"}, [], "en"),
    ({"LANGUAGE": "it:pl", "LANG": "it_IT.UTF-8"}, [], "en"),
    ({"LANGUAGE": "en", "LANG": "C.UTF-8"}, [], "ru"),
    ({"LANG": "en_US.UTF-8"}, ["--lang", "ru"], "ru"),
    ({"LANG": "fr_FR.UTF-8"}, ["--lang", "de"], "de"),
]


def describe_settings(settings, arguments):
    return " ".join([f"{k}={v}" for k, v in settings.items()] + arguments) or "(nothing set)"


def cli_languages(cli, settings, arguments):
    """The languages whose words lccalc-cli answers `inductance 1000 100` in
    (more than one where two files have the same result text)."""
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(settings)
    done = subprocess.run([cli, *arguments, "inductance", "1000", "100"], capture_output=True, text=True, env=env)
    said = done.stdout.rstrip("\n")
    found = [code for code in language_texts.codes()
             if said == language_texts.result_text(code, "inductance", "253.30296")]
    if done.returncode != 0 or not found:
        raise Failure(f"lccalc-cli with {describe_settings(settings, arguments)}: {done.returncode} {said!r}")
    return found


CLI = None  # lccalc-cli, from --cli


def scenario_user_language(desk, bus, start):
    """lccalc and lccalc-cli choose the same language on each of
    LANGUAGE_CASES: lccalc-cli by its result's words, lccalc by the titles
    of its main window and of a calculation window."""
    cli = CLI
    if cli is None:
        raise Failure("the user-language scenario needs --cli PATH")
    main_titles = {}
    for code in language_texts.codes():
        main_titles.setdefault(language_texts.texts(code)["main.title"], []).append(code)
    for settings, arguments, expected in LANGUAGE_CASES:
        told = describe_settings(settings, arguments)
        from_cli = cli_languages(cli, settings, arguments)
        # The titles as the program gives them, from the accessibility bus:
        # where the machine lacks the locale asked for (ru_RU.UTF-8), Qt
        # writes the X title's Latin-1 form (WM_NAME) from the UTF-8 bytes.
        with start({**dict.fromkeys(LOCALE_VARIABLES), **settings}, arguments) as program:
            title = wait_for(f"a main window with {told}",
                             lambda: next((t for t in main_titles if bus._top_level(t) is not None), None)
                             or (not program.running() and "ended"))
            if title == "ended":
                raise Failure(f"the program ended with {told}: {program.last_output()}")
            from_desktop = main_titles[title]
            use_language(expected if expected in from_desktop else from_desktop[0])
            main = int(wait_for("the main window's id", lambda: run(
                "xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid), check=False).split()[:1])[0])
            calc = CALCULATORS[0]
            desk.activate(main)
            click_control(desk, bus, main, MAIN_CAPTION, BUTTON, calc.speed_button, calc.hint)
            bus.window(calc.caption)
            leave_by_exit_button(desk, bus, main)
            expect_clean_exit(program, f"{EXIT_BUTTON} with {told}")
        print(f"  {told}: lccalc-cli {'/'.join(from_cli)}, lccalc {'/'.join(from_desktop)}"
              f" ({title!r}, {calc.caption!r})")
        if expected not in from_cli or expected not in from_desktop:
            raise Failure(f"{told}: lccalc-cli spoke {from_cli}, lccalc {from_desktop}; {expected} was due")


SCENARIOS = {
    "start": scenario_start,
    "calculators": scenario_calculators,
    **{name: (lambda desk, bus, start, way=way: scenario_exit(desk, bus, start, *way)) for name, way in EXITS.items()},
    "modal-box": scenario_modal_box,
    "copy": scenario_copy,
    "coil-figures": scenario_coil_figures,
    "user-language": scenario_user_language,
}


def desktop(name):
    if name == "wayland":
        # One module under both names, so that both speak of one Failure.
        sys.modules.setdefault("drive_lccalc", sys.modules[__name__])
        from wayland_desktop import WaylandDesktop
        return WaylandDesktop()
    return X11Desktop()


def main():
    parser = argparse.ArgumentParser(description="Drives the built lccalc program as a user does, from start to exit.")
    parser.add_argument("--wayland", action="store_true", help="on the Wayland compositor of with_sway.sh, not on X11")
    parser.add_argument("--start-timeout", type=float, default=DEADLINE, metavar="SECONDS",
                        help="how long the main window may take to show (default %(default)g)")
    parser.add_argument("--output", metavar="FILE",
                        help="the program's standard output and error go to FILE, not judged")
    parser.add_argument("--lang", choices=language_texts.codes(), metavar="CODE",
                        help="start the program with --lang CODE and expect its texts in that language"
                             " (without it: as a user starts it, in Russian)")
    parser.add_argument("--cli", metavar="PATH", help="lccalc-cli, for the user-language scenario")
    parser.add_argument("scenario", choices=SCENARIOS)
    parser.add_argument("program", nargs=argparse.REMAINDER, help="the program and its arguments")
    options = parser.parse_args()
    if not options.program:
        parser.error("no program given")
    if options.lang:
        use_language(options.lang)
        options.program += ["--lang", options.lang]
    global CLI
    CLI = options.cli
    desk = desktop("wayland" if options.wayland else "x11")
    where = os.environ.get("WAYLAND_DISPLAY") if options.wayland else os.environ.get("DISPLAY")
    print(f"{options.scenario}: {' '.join(options.program)} on {desk.name} {where}")

    def start(extra_env=None, arguments=()):
        return Program(options.program + list(arguments), extra_env, options.output, options.start_timeout)

    try:
        with Accessibility() as bus:
            SCENARIOS[options.scenario](desk, bus, start)
    except Failure as failure:
        print(f"FAILED: {options.scenario} ({desk.name}): {failure}", file=sys.stderr)
        return 1
    print(f"passed: {options.scenario} ({desk.name})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
