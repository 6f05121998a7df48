#!/usr/bin/python3
"""The end-to-end driver's own safeguards, which the scenarios rely on to
fail rather than pass without testing."""

import contextlib
import io
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive_lccalc as drive  # noqa: E402


class PointOutsideTest(unittest.TestCase):
    RECT = (100, 200, 328, 30)

    def test_points_clear_of_the_box(self):
        cases = [
            ("box elsewhere", (600, 600, 50, 50)),
            ("box over the left part", (90, 190, 150, 60)),
            ("box over the right part", (300, 150, 400, 200)),
            ("box over the middle", (200, 100, 100, 300)),
        ]
        for what, box in cases:
            with self.subTest(what):
                x, y = drive.point_outside(self.RECT, box)
                self.assertTrue(100 <= x < 428 and 200 <= y < 230, (x, y))
                bx, by, bw, bh = box
                self.assertFalse(bx <= x < bx + bw and by <= y < by + bh, (x, y))

    def test_a_covered_button_fails(self):
        with self.assertRaises(drive.Failure):
            drive.point_outside(self.RECT, (50, 150, 500, 200))


class NeverOver:
    """A desktop where another window is always under the pointer."""

    def __init__(self):
        self.pressed = 0

    def move_pointer(self, window, point):
        pass

    def pointer_over(self, window):
        return False

    def press_pointer(self):
        self.pressed += 1


class ClickTest(unittest.TestCase):
    def test_no_click_lands_elsewhere(self):
        desk = NeverOver()
        with self.assertRaises(drive.Failure):
            drive.click(desk, 0x1234, (10, 10), timeout=0.1)
        self.assertEqual(desk.pressed, 0)


class ProgramTest(unittest.TestCase):
    def test_a_program_that_does_not_end_is_ended_and_its_state_told(self):
        program = drive.Program(["sleep", "600"])
        with self.assertRaisesRegex(drive.Failure, r"did not end within 0\.2 s \(the main window is still shown\)"):
            program.wait_for_exit(timeout=0.2, state=lambda: "the main window is still shown")
        self.assertFalse(program.running())

    def test_a_failed_scenario_tells_how_the_program_stood(self):
        cases = [
            ("crashed", ["sh", "-c", "echo 'ERROR: AddressSanitizer' >&2; kill -SEGV $$"],
             "ended with exit status 139 (SIGSEGV); its output: ERROR: AddressSanitizer"),
            ("running", ["sleep", "600"], "still running; its output: (nothing)"),
        ]
        for what, command, told in cases:
            with self.subTest(what), self.assertRaises(drive.Failure):
                with contextlib.redirect_stderr(io.StringIO()) as said, drive.Program(command) as program:
                    if what == "crashed":
                        program.process.wait(10)
                    raise drive.Failure("a window did not come")
            self.assertIn(f"the program when the scenario failed: {told}", said.getvalue())
            self.assertFalse(program.running())


class FakeNode:
    """A node of the accessibility tree: role, name, description, children."""

    def __init__(self, role, name, description="", children=()):
        self.role, self.name, self.description, self.children = role, name, description, list(children)

    def get_role(self):
        return self.role

    def get_name(self):
        return self.name

    def get_description(self):
        return self.description

    def get_child_count(self):
        return len(self.children)

    def get_child_at_index(self, index):
        return self.children[index]

    def clear_cache(self):
        pass


class FakeAtspi:
    class Role:
        FRAME, PUSH_BUTTON, TEXT, ENTRY = range(4)

    @staticmethod
    def get_desktop(index):
        return FakeNode(FakeAtspi.Role.FRAME, "desktop")


class ControlTest(unittest.TestCase):
    """A control is clicked only when exactly one matches: never the first of
    two that share a name, never one of another role."""

    def bus(self, *controls):
        bus = object.__new__(drive.Accessibility)
        bus.atspi = FakeAtspi
        window = FakeNode(FakeAtspi.Role.FRAME, "main", children=controls)
        bus.window = lambda caption: window
        return bus

    def test_found_by_role_name_and_description(self):
        first = FakeNode(FakeAtspi.Role.PUSH_BUTTON, "Индуктивность", "first hint")
        fifth = FakeNode(FakeAtspi.Role.PUSH_BUTTON, "Индуктивность", "fifth hint")
        padded = FakeNode(FakeAtspi.Role.PUSH_BUTTON, "     Емкость       ")
        field = FakeNode(FakeAtspi.Role.TEXT, "Емкость")
        bus = self.bus(first, padded, field, fifth)
        cases = [
            ("told apart by description", drive.BUTTON, "Индуктивность", "fifth hint", fifth),
            ("blanks around the name", drive.BUTTON, "Емкость", None, padded),
            ("same name, other role", drive.FIELD, "Емкость", None, field),
        ]
        for what, roles, name, description, expected in cases:
            with self.subTest(what):
                self.assertIs(bus.control("main", roles, name, description, timeout=0.1), expected)

    def test_ambiguous_or_missing_control_fails(self):
        bus = self.bus(FakeNode(FakeAtspi.Role.PUSH_BUTTON, "Индуктивность", "first hint"),
                       FakeNode(FakeAtspi.Role.PUSH_BUTTON, "Индуктивность", "fifth hint"),
                       FakeNode(FakeAtspi.Role.TEXT, "Выход"))
        for what, roles, name in [("two of that name", drive.BUTTON, "Индуктивность"),
                                  ("only of another role", drive.BUTTON, "Выход"),
                                  ("none of that name", drive.BUTTON, "Частота")]:
            with self.subTest(what), self.assertRaises(drive.Failure):
                bus.control("main", roles, name, timeout=0.1)


class LauncherTest(unittest.TestCase):
    """A bus that never answers: the launcher started for it must not outlive the failure."""

    def test_launcher_stopped_when_the_bus_does_not_answer(self):
        started = []
        real_popen = subprocess.Popen

        def recording_popen(*args, **kwargs):
            process = real_popen(*args, **kwargs)
            started.append(process)
            return process

        drive.subprocess.Popen = recording_popen
        try:
            with self.assertRaises(drive.Failure):
                drive.Accessibility(launcher=["sleep", "600"], answers=lambda: False, timeout=0.3)
        finally:
            drive.subprocess.Popen = real_popen
        self.assertEqual(len(started), 1)
        self.assertIsNotNone(started[0].poll(), "the launcher is still running")


if __name__ == "__main__":
    unittest.main()
