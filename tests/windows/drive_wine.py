#!/usr/bin/python3
"""Drives lccalc.exe under Wine as a user does, from start to exit.

    drive_wine.py [--lang CODE | --expect CODE] [--scale N] [--shots DIR] SCENARIO WINE EXE

--lang CODE starts the program with --lang CODE; --expect CODE starts it
without, and expects the windows in that language: the one Windows's display
language (Wine's, from the locale it runs in) chooses.

Runs on an X desktop of its own (tests/desktop/with_x11_desktop.sh), with
WINEPREFIX set to a prepared prefix. Wine gives each Windows window an X
window with the Windows caption, so the windows are found, placed, clicked
and typed into as on X11 (the X11Desktop of tests/e2e/drive_lccalc.py).
Wine has no bridge from Windows accessibility to AT-SPI, so the controls are
found at their designed places (ui/window_layout.json, at --scale device
pixels to a pixel) and the digits of the results are not read here: the window tests
built for Windows read them (scripts/windows-test.sh runs both).

Scenarios:
  calculators  each of the five speed buttons shows its window at its
               designed place; a worked example changes its button's
               caption, an invalid field gives the invalid-input box (no
               icon), an overflowing one the fault box (the stop icon); the
               speed button hides the window again; then the exit button
  coil-figures the coil-inductance window's coil opened in the coil figures
               by Ctrl+F, the wire typed (the focus is in its field), Enter:
               the figures are painted and no box comes up; a wire as thick
               as the winding brings up the invalid-input box, the figures
               window stays; Alt+F4 closes it and the program runs on; then
               the exit button (its figures are read by tst_coil_figures
               under Wine, not here)
  exit-button, alt-f4, close-box
               one way out each, with one calculation window shown for the
               close box; the process must end with exit status 0
With --shots DIR, the calculators scenario saves the main window with all
five calculation windows shown as DIR/windows-<lang>-<scale>x.png, and the
coil-figures scenario the screen with the figures as
DIR/coil-figures-<lang>-<scale>x.png.
"""

import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import drive_lccalc as x11  # noqa: E402 (found through the path set just above)
from drive_lccalc import Failure, wait_for  # noqa: E402

# Inputs that overflow, one per calculator in the main window's order
# (inductance, capacitance, frequency, coil turns, coil inductance; from
# tests/vectors/reference_vectors.tsv).
FAULTS = [["1e39", "1"], ["1e5000", "1"], ["1", "-1e5000"], ["1", "1", "1", "1e39"], ["1e5000", "1", "1"]]


def wait_for_still_screen():
    """Until the screen has stopped changing (a window's or a tooltip's
    painting done, or its going), under the one deadline."""
    subprocess.run([os.path.join(x11.HERE, "..", "desktop", "wait_for_still_screen.sh"),
                    "--timeout", str(int(x11.DEADLINE))], check=True)


def designed_places():
    """Each calculation window's designed frame position and its edits' (in
    field order) and button's rectangles, from ui/window_layout.json, the
    description the build makes the windows from."""
    with open(os.path.join(ROOT, "ui", "window_layout.json"), encoding="utf-8") as layout:
        windows = json.load(layout)["windows"]
    places = {}
    for window in windows:
        controls = window["controls"]
        edits = sorted((c for c in controls if c["kind"] == "edit"), key=lambda c: c["field"])
        (button,) = (c for c in controls if c["kind"] == "button")
        places[window["form"]] = {
            "frame": tuple(window["frame"]),
            "client": tuple(window["client"]),
            "edits": [tuple(c["rect"]) for c in edits],
            "button": tuple(button["rect"]),
        }
    return places


# The main window's speed buttons (ui/Unit1.cpp): inside Panel1 at (9, 9).
SPEED_BUTTONS = [(9, 9 + 36 * i, 129, 30) for i in range(5)]
EXIT_BUTTON = (9, 189, 328, 30)
PANEL = (9, 9)


def centre(rect, scale, offset=(0, 0)):
    x, y, width, height = rect
    return (round((offset[0] + x + width / 2) * scale), round((offset[1] + y + height / 2) * scale))


def region(desk, window, rect, scale):
    """The pixels of a designed rectangle of the window's client area."""
    shot = desk.screenshot_rgb(window)
    x, y, width, height = (round(v * scale) for v in rect)
    return [x11.pixel(shot, px, py) for py in range(y, y + height) for px in range(x, x + width)]


def screen_pixels(desk, window):
    """The pixels of the window's client area as the screen shows them: Wine's
    X window of a window laid out by Qt can be another size than the client
    area the X server gives for it, so they are cut from the whole screen."""
    root = x11.run("xwininfo", "-root")
    size = tuple(int(re.search(pattern, root).group(1)) for pattern in (r"Width:\s+(\d+)", r"Height:\s+(\d+)"))
    pixels = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True,
                            check=True).stdout
    shot = (size[0], size[1], pixels)
    x, y, width, height = desk.client_rect(window)
    return [x11.pixel(shot, px, py) for py in range(max(y, 0), min(y + height, size[1]))
            for px in range(max(x, 0), min(x + width, size[0]))]


def changed_pixels(before, after):
    """How many pixels differ between two cuts of the same place (all of them when its size changed)."""
    if len(before) != len(after):
        return len(after)
    return sum(1 for a, b in zip(before, after) if a != b)


def red_pixels(desk, window):
    """How many strongly red pixels the window shows: the stop icon's disc."""
    shot = desk.screenshot_rgb(window)
    return sum(1 for py in range(shot[1]) for px in range(shot[0])
               if (lambda p: p[0] > 180 and p[1] < 80 and p[2] < 80)(x11.pixel(shot, px, py)))


class Run:
    def __init__(self, wine, exe, lang, shown_language, scale):
        self.command = [wine, exe] + (["--lang", lang] if lang else [])
        self.shown_language = shown_language
        self.scale = scale
        self.desk = x11.X11Desktop()
        self.places = designed_places()

    def start(self):
        return x11.Program(self.command, start_timeout=x11.DEADLINE)

    def click(self, window, point):
        try:
            x11.click(self.desk, window, point)
        except Failure:
            # A speed button's tooltip can stand under the pointer: it goes
            # when the pointer leaves the window (the screen still once it
            # has gone), and then the click is tried again.
            x11.run("xdotool", "mousemove", "0", "0")
            wait_for_still_screen()
            x11.click(self.desk, window, point)

    def frame_rect(self, window):
        info = x11.run("xwininfo", "-id", str(self.desk.frame_of(window)))
        return tuple(int(re.search(pattern, info).group(1)) for pattern in
                     (r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)",
                      r"Width:\s+(\d+)", r"Height:\s+(\d+)"))

    def uncovered(self, main, rect, windows):
        """A point of a control of the main window that none of `windows`
        (above it, as windows owned by the main window stay) covers: along
        its middle row, else along rows above and below it."""
        main_x, main_y = self.desk.client_rect(main)[:2]
        x, y, width, height = (round(v * self.scale) for v in (PANEL[0] + rect[0], PANEL[1] + rect[1]) + rect[2:])
        avoid = [self.frame_rect(window) for window in windows]
        for row in [height // 2] + [r for r in range(4, height - 4, 3)]:
            for column in range(4, width - 4, 4):
                px, py = main_x + x + column, main_y + y + row
                if not any(ax <= px < ax + aw and ay <= py < ay + ah for ax, ay, aw, ah in avoid):
                    return px - main_x, py - main_y
        raise Failure(f"the main window's control at {rect} is covered by {avoid}")

    def show(self, main, index, shown=()):
        calc = x11.CALCULATORS[index]
        self.desk.activate(main)
        self.click(main, self.uncovered(main, SPEED_BUTTONS[index], shown))
        window = self.desk.window_named(calc.caption)
        wait_for(f"{calc.caption!r} to be viewable", lambda: self.desk.is_viewable(window))
        return window

    def keeps_its_size(self, window, what):
        """A fixed-size window stays so when the window manager is asked to resize it."""
        width, height = self.desk.client_rect(window)[2:]
        x11.run("xdotool", "windowsize", str(window), str(width + 60), str(height + 40))
        subprocess.run(["sleep", "0.5"], check=True)
        now = self.desk.client_rect(window)[2:]
        if now != (width, height):
            raise Failure(f"{what}: the window manager resized it from {width}x{height} to {now[0]}x{now[1]}")

    def fill(self, window, place, texts):
        for rect, text in zip(place["edits"], texts):
            self.click(window, centre(rect, self.scale))
            self.desk.key("ctrl+a", "BackSpace")
            x11.run("xdotool", "type", "--delay", "2", "--", text)  # "--": a text may begin with "-"

    def box_after_button(self, window, place, texts):
        """Types the texts, clicks the button and returns the box that comes up, dismissed."""
        self.fill(window, place, texts)
        self.click(window, centre(place["button"], self.scale))
        box = self.desk.window_named(x11.APPLICATION_TITLE)
        wait_for("the box to become active", lambda: self.desk.active_window() == box)
        def painted():
            shot = self.desk.screenshot_rgb(box)
            return len({x11.pixel(shot, px, py) for py in range(0, shot[1], 2) for px in range(0, shot[0], 2)}) > 2

        wait_for("the box to be painted", painted)
        red = red_pixels(self.desk, box)
        self.desk.key("Return")
        wait_for("the box to go", lambda: not self.desk.windows_named(x11.APPLICATION_TITLE))
        return red

    def calculators(self, shots):
        with self.start() as program:
            try:
                self._calculators(program, shots)
            except Failure as failure:
                if shots:  # what the desktop shows when it fails
                    subprocess.run(["import", "-window", "root", os.path.join(shots, "failed.png")], check=False)
                if not program.running():
                    raise Failure(f"{failure}; the program had ended with status {program.process.returncode}, "
                                  f"its standard error: {program.stderr()!r}") from None
                raise

    def _calculators(self, program, shots):
        desk, scale = self.desk, self.scale
        if True:
            main = x11.main_window(desk, program)
            self.keeps_its_size(main, "the main window")
            offsets = set()
            for index, (calc, form) in enumerate(zip(x11.CALCULATORS, sorted(self.places))):
                place = self.places[form]
                window = self.show(main, index)
                # The program places each window's outer frame, the caption
                # included (Windows' window rectangle: tst_window_layout's
                # window rows check it under Wine); Wine puts the client
                # area below that caption and the window manager draws its
                # own frame round it. So the client area must sit at the
                # designed place plus one offset, the same for all five: the
                # caption's height and, across, what Wine and the window
                # manager make of the border: 0 for a sizing frame, -1 for
                # the fixed frame the windows have, whose border is a pixel
                # thinner (Windows' SM_CXFIXEDFRAME against SM_CXSIZEFRAME),
                # so that the client area sits a pixel up and left of the
                # sizing frame's while the frame stays at its place.
                x, y, width, height = desk.client_rect(window)
                want = tuple(round(v * scale) for v in place["frame"])
                want_size = tuple(round(v * scale) for v in place["client"])
                offset = (x - want[0], y - want[1])
                offsets.add(offset)
                if (width, height) != want_size or len(offsets) != 1 or not (abs(offset[0]) <= 8 * scale and
                                                                            15 * scale <= offset[1] <= 40 * scale):
                    raise Failure(f"{calc.caption!r}: client {width}x{height} at ({x}, {y}); designed frame at {want}, "
                                  f"client {want_size}; offsets of the windows so far {sorted(offsets)}")
                at = (x, y)
                size = (width, height)
                self.keeps_its_size(window, repr(calc.caption))
                before = region(desk, window, place["button"], scale)
                self.fill(window, place, calc.example)
                self.click(window, centre(place["button"], scale))
                wait_for(f"{calc.caption!r}: its button to show a result",
                         lambda: region(desk, window, place["button"], scale) != before)
                invalid_red = self.box_after_button(window, place, ["abc"] + calc.example[1:])
                fault_red = self.box_after_button(window, place, FAULTS[index])
                if invalid_red != 0 or fault_red < 20:
                    raise Failure(f"{calc.caption!r}: the invalid-input box shows {invalid_red} red pixels "
                                  f"(wanted none), the fault box {fault_red} (wanted its stop icon)")
                print(f"  {calc.caption}: client {size} at {at}, the designed frame place + {offset}, not resizable; "
                      f"result shown; invalid-input box without icon; fault box with its stop icon ({fault_red} red pixels)")
                self.desk.activate(main)
                self.click(main, self.uncovered(main, SPEED_BUTTONS[index], [window]))
                wait_for(f"{calc.caption!r} to be hidden by its speed button",
                         lambda: not desk.windows_named(calc.caption))
            shown = []
            for index in range(5):
                shown.append(self.show(main, index, shown))
            if shots:
                wait_for_still_screen()
                name = os.path.join(shots, f"windows-{self.lang_code()}-{scale:g}x.png")
                subprocess.run(["import", "-window", "root", name], check=True)
                print(f"  screenshot {name}")
            desk.activate(main)
            self.click(main, self.uncovered(main, EXIT_BUTTON, shown))
            x11.expect_clean_exit(program, f"{x11.EXIT_BUTTON} with all five windows shown")

    def coil_figures(self, shots):
        desk, scale = self.desk, self.scale
        with self.start() as program:
            main = x11.main_window(desk, program)
            place = self.places["Form6"]
            window = self.show(main, 4)
            before = region(desk, window, place["button"], scale)
            self.fill(window, place, x11.FIGURES_COIL)
            self.click(window, centre(place["button"], scale))
            wait_for("the coil-inductance window's result", lambda: region(desk, window, place["button"], scale) != before)
            desk.key("ctrl+f")
            figures = desk.window_named(x11.FIGURES.caption)
            wait_for(f"{x11.FIGURES.caption!r} to become active", lambda: desk.active_window() == figures)
            empty = screen_pixels(desk, figures)
            x11.run("xdotool", "type", "--delay", "2", "1.44")
            desk.key("Return")
            # The figures fill many lines: far more of the window changes than a field's text.
            wait_for("the figures to be painted", lambda: changed_pixels(empty, screen_pixels(desk, figures)) > 2000)
            if desk.windows_named(x11.APPLICATION_TITLE):
                raise Failure(f"a box came up for the coil {x11.FIGURES_COIL} with a wire of 1.44 mm")
            if shots:
                name = os.path.join(shots, f"coil-figures-{self.lang_code()}-{scale:g}x.png")
                subprocess.run(["import", "-window", "root", name], check=True)
                print(f"  screenshot {name}")
            desk.key("ctrl+a")
            x11.run("xdotool", "type", "--delay", "2", "50")
            desk.key("Return")
            box = desk.window_named(x11.APPLICATION_TITLE)
            wait_for("the box to become active", lambda: desk.active_window() == box)
            desk.key("Return")
            wait_for("the box to go", lambda: not desk.windows_named(x11.APPLICATION_TITLE))
            if not desk.is_viewable(figures):
                raise Failure(f"{x11.FIGURES.caption!r} is gone after the box")
            desk.alt_f4(figures)
            wait_for(f"{x11.FIGURES.caption!r} to close", lambda: not desk.windows_named(x11.FIGURES.caption))
            if not program.running():
                raise Failure(f"closing {x11.FIGURES.caption!r} ended the program")
            print(f"  {x11.FIGURES.caption}: opened by Ctrl+F, figures painted, the invalid wire's box, closed")
            desk.activate(main)
            self.click(main, self.uncovered(main, EXIT_BUTTON, [window]))
            x11.expect_clean_exit(program, f"{x11.EXIT_BUTTON} after the coil figures")

    def lang_code(self):
        return self.shown_language

    def leave(self, how):
        desk, scale = self.desk, self.scale
        with self.start() as program:
            main = x11.main_window(desk, program)
            if how == "exit-button":
                desk.activate(main)
                self.click(main, centre(EXIT_BUTTON, scale, PANEL))
            elif how == "alt-f4":
                x11.leave_by_alt_f4(desk, None, main)  # pressed once more where the key was lost
            else:
                self.show(main, 0)
                desk.close_request(main)
            x11.expect_clean_exit(program, how)


def main():
    parser = argparse.ArgumentParser(description="Drives lccalc.exe under Wine as a user does.")
    asked = parser.add_mutually_exclusive_group()
    asked.add_argument("--lang", choices=x11.language_texts.codes(), metavar="CODE")
    asked.add_argument("--expect", choices=x11.language_texts.codes(), metavar="CODE")
    parser.add_argument("--scale", type=float, default=1.0, help="device pixels to a pixel (Wine's DPI / 96)")
    parser.add_argument("--shots", metavar="DIR")
    parser.add_argument("scenario", choices=["calculators", "coil-figures", "exit-button", "alt-f4", "close-box"])
    parser.add_argument("wine")
    parser.add_argument("exe")
    options = parser.parse_args()
    shown_language = options.lang or options.expect or x11.language_texts.DEFAULT
    x11.use_language(shown_language)
    run = Run(options.wine, options.exe, options.lang, shown_language, options.scale)
    asked = f"--lang {options.lang}" if options.lang else f"(the display language's: {shown_language})"
    print(f"{options.scenario}: {options.exe} {asked} under Wine at {options.scale:g}x")
    try:
        if options.scenario == "calculators":
            run.calculators(options.shots)
        elif options.scenario == "coil-figures":
            run.coil_figures(options.shots)
        else:
            run.leave(options.scenario)
    except Failure as failure:
        print(f"FAILED: {options.scenario} under Wine: {failure}", file=sys.stderr)
        return 1
    print(f"passed: {options.scenario} under Wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
