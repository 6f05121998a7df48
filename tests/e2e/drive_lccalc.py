#!/usr/bin/python3
"""Drives the built lccalc program as a user does, from start to exit.

    drive_lccalc.py LCCALC_BINARY SCENARIO

Runs on a display of its own with a window manager (tests/ui/with_window_manager.sh)
inside a session bus (dbus-run-session). The pointer and the keys go through
XTEST (xdotool); what is shown is read from the X server (xwininfo, xprop,
import) and, where a text must be read, through the accessibility bus the way
a screen reader reads it (AT-SPI). Nothing calls into the program.

Every scenario starts the program afresh and ends it by one of the ways a user
leaves it; the process must then end with exit status 0 and must have written
nothing to standard error.
"""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

MAIN_CAPTION = "/Tarvimesk/ Расчет контуров"
APPLICATION_TITLE = "Расчеты контуров"
INVALID_INPUT = "Введено неверное значение !"

# The main window's controls, by their designed places in its client area:
# Panel1 at (9, 9), the speed buttons at (9, y) inside it, 129 x 30, and
# "Выход" at (9, 189), 328 x 30.
PANEL1 = (9, 9)


def speed_button_point(top):
    """A point well inside a speed button whose top edge is at `top` in Panel1."""
    return PANEL1[0] + 9 + 30, PANEL1[1] + top + 15


SPEED_BUTTONS = {1: 9, 2: 45, 3: 81, 4: 117, 5: 153}
EXIT_POINT = (PANEL1[0] + 9 + 30, PANEL1[1] + 189 + 15)


class Calculator:
    """One calculation window: its caption, fields, button and a worked example."""

    def __init__(self, button, caption, fields, button_rect, example, result):
        self.button = button  # which speed button switches it
        self.caption = caption
        self.fields = fields  # (left, top) of each field, in tab order
        self.button_rect = button_rect  # left, top, width, height
        self.example = example  # valid texts, one per field
        self.result = result  # the caption the button then shows


# The calculation windows' captions, in the main window's order, as the
# windows are built with them.
WINDOW_TEXTS = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui",
                                           "window_texts.json"), encoding="utf-8"))["windows"]
CAPTIONS = [window["caption"] for window in WINDOW_TEXTS]

# The field and button places are the designed ones (Edit fields 81 x 17 at
# x 232). The results are the worked examples of the user's reference.
CALCULATORS = [
    Calculator(1, CAPTIONS[0], [(232, 8), (232, 32)], (8, 56, 385, 25),
               ["1000", "100"], "Значение индуктивности: 253.30296 микрогенри"),
    Calculator(2, CAPTIONS[1], [(232, 8), (232, 32)], (8, 56, 385, 25),
               ["3650", "10"], "Значение емкости: 0.19013 нанофарад"),
    Calculator(3, CAPTIONS[2], [(232, 8), (232, 32)], (8, 56, 385, 25),
               ["0.47", "22"], "Значение частоты: 1565.16404 килогерц"),
    Calculator(4, CAPTIONS[3],
               [(232, 8), (232, 32), (232, 56), (232, 80)], (8, 104, 385, 25),
               ["2.5", "20", "0.8", "1"], "Количество витков катушки: 11.15235"),
    Calculator(5, CAPTIONS[4],
               [(232, 8), (232, 32), (232, 56)], (8, 80, 385, 25),
               ["20", "20", "15"], "Индуктивность катушки: 3.12500 микрогенри"),
]


class Failure(Exception):
    pass


def run(*command, check=True):
    done = subprocess.run(command, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


def wait_for(what, predicate, timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


# ---------------------------------------------------------------- the X server

def windows_named(title):
    out = run("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$", check=False)
    return [int(w) for w in out.split()]


def window_named(title, timeout=15.0):
    return wait_for(f"a window captioned {title!r}", lambda: windows_named(title), timeout)[0]


def window_info(window):
    return run("xwininfo", "-id", str(window), check=False)


def is_viewable(window):
    return "Map State: IsViewable" in window_info(window)


def client_origin(window):
    info = window_info(window)
    x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
    y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
    if not (x and y):
        raise Failure(f"window {window:#x} has no geometry: {info.strip()}")
    return int(x.group(1)), int(y.group(1))


def active_window():
    out = run("xdotool", "getactivewindow", check=False).strip()
    return int(out) if out.isdigit() else None


def activate(window):
    run("xdotool", "windowactivate", "--sync", str(window))
    wait_for(f"window {window:#x} to become active", lambda: active_window() == window)


def frame_of(window):
    """The window manager's frame around a top-level window (the window itself without one)."""
    info = run("xwininfo", "-tree", "-id", str(window), check=False)
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)", info)
    root = re.search(r"Root window id: (0x[0-9a-f]+)", info)
    if parent and root and parent.group(1) != root.group(1):
        return int(parent.group(1), 16)
    return window


def pointer_over(window):
    """Whether the pointer is over the window (over its frame, as X reports it): no other window covers it there."""
    out = run("xdotool", "getmouselocation", "--shell")
    found = re.search(r"WINDOW=(\d+)", out)
    return bool(found) and int(found.group(1)) in (window, frame_of(window))


def click(window, point):
    """A left click at `point` of the window's client area, as the pointer does it."""
    x, y = client_origin(window)
    run("xdotool", "mousemove", str(x + point[0]), str(y + point[1]))
    wait_for(f"the pointer over window {window:#x}", lambda: pointer_over(window), 5.0)
    run("xdotool", "click", "1")


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "2", text)


def screenshot_rgb(window):
    """The window's pixels as (width, height, bytes of R, G, B)."""
    info = window_info(window)
    width = int(re.search(r"Width:\s+(\d+)", info).group(1))
    height = int(re.search(r"Height:\s+(\d+)", info).group(1))
    pixels = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                            capture_output=True, check=True).stdout
    if len(pixels) != width * height * 3:
        raise Failure(f"screenshot of {window:#x}: {len(pixels)} bytes for {width}x{height}")
    return width, height, pixels


def pixel(shot, x, y):
    width, _, pixels = shot
    at = (y * width + x) * 3
    return tuple(pixels[at:at + 3])


# ------------------------------------------------------------- the program

class Program:
    """The lccalc process, its standard error kept in a file."""

    def __init__(self, binary, extra_env=None):
        env = dict(os.environ)
        # A desktop session gives every program a private runtime folder.
        self.runtime_dir = tempfile.TemporaryDirectory()
        os.chmod(self.runtime_dir.name, 0o700)
        env["XDG_RUNTIME_DIR"] = self.runtime_dir.name
        env.update(extra_env or {})
        self.stderr_file = tempfile.TemporaryFile()
        self.process = subprocess.Popen([binary], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr_file, env=env)

    def stderr(self):
        self.stderr_file.seek(0)
        return self.stderr_file.read().decode("utf-8", "replace")

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=30.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure(f"the program did not end within {timeout} s; standard error:\n{self.stderr()}")

    def end_quietly(self):
        if self.running():
            self.process.kill()
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end_quietly()
        return False


def main_window(program):
    window = window_named(MAIN_CAPTION)
    wait_for("the main window to be viewable", lambda: is_viewable(window))
    if not program.running():
        raise Failure(f"the program ended at start-up: {program.stderr()}")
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


def expect_clean_exit(program, how):
    status = program.wait_for_exit()
    errors = program.stderr()
    print(f"  {how}: exit status {describe_status(status)}")
    if status != 0:
        raise Failure(f"{how}: exit status {describe_status(status)}; standard error:\n{errors}")
    if errors:
        raise Failure(f"{how}: standard error is not empty:\n{errors}")


def show_calculator(main, calc):
    """Clicks the calculator's speed button and waits until its window is shown and active."""
    activate(main)
    click(main, speed_button_point(SPEED_BUTTONS[calc.button]))
    window = window_named(calc.caption)
    wait_for(f"{calc.caption!r} to be viewable", lambda: is_viewable(window))
    wait_for(f"{calc.caption!r} to become active", lambda: active_window() == window)
    return window


def fill_fields(window, texts, calc):
    for place, text in zip(calc.fields, texts):
        click(window, (place[0] + 40, place[1] + 8))
        key("ctrl+a", "BackSpace")
        type_text(text)


def button_point(calc):
    left, top, width, height = calc.button_rect
    return left + width // 4, top + height // 2


def dismiss_box():
    """Waits for a box captioned with the application title and dismisses it with Enter."""
    box = window_named(APPLICATION_TITLE)
    wait_for("the box to become active", lambda: active_window() == box)
    key("Return")
    wait_for("the box to go", lambda: not windows_named(APPLICATION_TITLE))
    return box


# ------------------------------------------------------------- accessibility

class Accessibility:
    """Reads texts of the program's windows from the accessibility bus."""

    def __init__(self):
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import pyatspi  # noqa: E402 (only where the bus runs)
        self.atspi = pyatspi
        wait_for("the accessibility bus", self._bus_answers, 15.0)

    def _bus_answers(self):
        try:
            self.atspi.Registry.getDesktop(0).childCount
            return True
        except Exception:
            return False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.launcher.terminate()
        self.launcher.wait()
        return False

    def _application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "lccalc":
                return app
        return None

    def _top_level(self, caption):
        # Qt gives a plain top-level widget the role "filler" and a box
        # "dialog": the caption, not the role, tells the windows apart.
        app = self._application()
        if app is None:
            return None
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == caption:
                return child
        return None

    def window(self, caption):
        return wait_for(f"{caption!r} on the accessibility bus", lambda: self._top_level(caption))

    def push_button_names(self, caption):
        names = []

        def collect(node, depth=0):
            if node is None or depth > 12:
                return
            if node.getRoleName() == "push button":
                names.append(node.name)
            for i in range(node.childCount):
                collect(node.getChildAtIndex(i), depth + 1)

        collect(self.window(caption))
        return names

    def texts(self, caption):
        found = []

        def collect(node, depth=0):
            if node is None or depth > 12:
                return
            if node.name:
                found.append(node.name)
            for i in range(node.childCount):
                collect(node.getChildAtIndex(i), depth + 1)

        collect(self.window(caption))
        return found


# --------------------------------------------------------------- scenarios

def scenario_start(binary):
    """The main window is shown and painted; standard error holds only the shown report."""
    with Program(binary, {"LCCALC_REPORT_SHOWN": "1"}) as program:
        main = main_window(program)
        for calc in CALCULATORS:
            if windows_named(calc.caption):
                raise Failure(f"{calc.caption!r} is shown at start")

        # Painted: the face colour of the panels, the captions' colours and
        # the picture, each where it is designed to be.
        def painted():
            shot = screenshot_rgb(main)
            colours = {pixel(shot, x, y) for y in range(0, shot[1], 2) for x in range(0, shot[0], 2)}
            maroon_text = any(pixel(shot, x, y) == (128, 0, 0) for y in range(198, 228) for x in range(18, 346))
            blue_text = any(pixel(shot, x, y) == (0, 0, 255) for y in range(18, 48) for x in range(18, 147))
            return len(colours) > 20 and maroon_text and blue_text

        wait_for("the main window to be painted", painted, 10.0)
        lines = program.stderr().splitlines()
        if not lines or not all(re.fullmatch(r"lccalc: shown \d+", line) for line in lines) or len(lines) != 1:
            raise Failure(f"standard error at start: {lines!r}")
        activate(main)
        click(main, EXIT_POINT)
        status = program.wait_for_exit()
        if status != 0 or len(program.stderr().splitlines()) != 1:
            raise Failure(f"after start: exit status {describe_status(status)}, standard error {program.stderr()!r}")
        print(f"  start, then Выход: exit status {describe_status(status)}")


def scenario_calculators(binary):
    """Each speed button shows its window; a valid input gives its result, an
    invalid one the invalid-input box; then Выход with all five shown."""
    with Accessibility() as bus, Program(binary, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}) as program:
        main = main_window(program)
        for calc in CALCULATORS:
            window = show_calculator(main, calc)
            start_caption = bus.push_button_names(calc.caption)
            fill_fields(window, calc.example, calc)
            click(window, button_point(calc))
            wait_for(f"{calc.caption!r} to show {calc.result!r}",
                     lambda: calc.result in bus.push_button_names(calc.caption))
            shown = [name for name in bus.push_button_names(calc.caption) if name not in start_caption]
            print(f"  {calc.caption}: {' / '.join(calc.example)} -> {shown}")

            fill_fields(window, ["abc"] + calc.example[1:], calc)
            click(window, button_point(calc))
            box = window_named(APPLICATION_TITLE)
            texts = bus.texts(APPLICATION_TITLE)
            if INVALID_INPUT not in texts:
                raise Failure(f"the box shows {texts!r}, not {INVALID_INPUT!r}")
            dismiss_box()
            if not is_viewable(window) or not program.running():
                raise Failure(f"{calc.caption!r} is gone after the box")
            print(f"  {calc.caption}: abc -> box {INVALID_INPUT!r}, dismissed (box {box:#x})")
        for calc in CALCULATORS:
            if not is_viewable(window_named(calc.caption)):
                raise Failure(f"{calc.caption!r} is not shown before Выход")
        activate(main)
        click(main, EXIT_POINT)
        expect_clean_exit(program, "Выход with all five windows shown, accessibility bus on")


def leave_by_exit_button(main):
    activate(main)
    click(main, EXIT_POINT)


def leave_by_close_request(main):
    # What the window manager sends when its close box is clicked.
    run("wmctrl", "-i", "-c", hex(main))


def leave_by_alt_f4(main):
    activate(main)
    key("alt+F4")


# The ways out: how many calculation windows are shown first, and how the
# user then leaves.
EXITS = {
    "exit-button": (0, leave_by_exit_button, "Выход with no calculation window shown"),
    "exit-all-five": (5, leave_by_exit_button, "Выход with all five calculation windows shown"),
    "close-box": (1, leave_by_close_request, "the window manager's close request, one calculation window shown"),
    "alt-f4": (0, leave_by_alt_f4, "Alt+F4 on the main window"),
}


def scenario_exit(binary, shown, leave, how):
    with Program(binary) as program:
        main = main_window(program)
        for calc in CALCULATORS[:shown]:
            show_calculator(main, calc)
        leave(main)
        expect_clean_exit(program, how)


def scenario_modal_box(binary):
    """While the box is up the main window takes no input; once it is
    dismissed, Выход ends the program cleanly."""
    with Program(binary) as program:
        main = main_window(program)
        calc = CALCULATORS[0]
        window = show_calculator(main, calc)
        fill_fields(window, ["abc", "100"], calc)
        click(window, button_point(calc))
        box = window_named(APPLICATION_TITLE)
        wait_for("the box to become active", lambda: active_window() == box)

        # Выход while the box is up: nothing happens.
        x, y = client_origin(main)
        run("xdotool", "mousemove", str(x + EXIT_POINT[0]), str(y + EXIT_POINT[1]))
        time.sleep(0.2)
        if pointer_over(main):
            run("xdotool", "click", "1")
        time.sleep(0.5)
        if not program.running() or not windows_named(APPLICATION_TITLE):
            raise Failure("Выход worked while the box was up")

        dismiss_box()
        if not is_viewable(main) or not is_viewable(window):
            raise Failure("a window went with the box")
        activate(main)
        click(main, EXIT_POINT)
        expect_clean_exit(program, "Выход after the invalid-input box was dismissed")


SCENARIOS = {
    "start": scenario_start,
    "calculators": scenario_calculators,
    **{name: (lambda binary, way=way: scenario_exit(binary, *way)) for name, way in EXITS.items()},
    "modal-box": scenario_modal_box,
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(f"usage: drive_lccalc.py LCCALC_BINARY {{{','.join(SCENARIOS)}}}", file=sys.stderr)
        return 64
    binary, scenario = sys.argv[1], sys.argv[2]
    print(f"{scenario}: {binary} on {os.environ.get('DISPLAY')}")
    try:
        SCENARIOS[scenario](binary)
    except Failure as failure:
        print(f"FAILED: {scenario}: {failure}", file=sys.stderr)
        return 1
    print(f"passed: {scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
