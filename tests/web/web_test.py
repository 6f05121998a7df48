#!/usr/bin/python3
"""The web page in headless Chromium.

    /usr/bin/python3 tests/web/web_test.py build/wasm/web/site

Needs Debian's chromium, chromium-driver and python3-selenium, and axe-core
from `npm ci` in tests/web. With LCCALC_WEB_SCREENSHOTS=DIR it also writes
the whole page at both sizes into DIR, in Russian (web-360x640.png,
web-1280x800.png) and in each other language (web-360x640-en.png...).

The reference vectors go through the page's own path, in every language of
its switch: their texts into the form's fields, a submit, and the texts the
form then shows.
"""

import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import DESKTOP, PHONE, Browser, page_url, serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = None  # set from the command line
# The windows' texts, which the forms show: form "form2" for window "Form2".
sys.path.insert(0, os.path.join(ROOT, "languages"))
import language_texts  # noqa: E402 (found through the path set just above)

# The languages in the order of the page's switch: the default first.
LANGUAGES = [language_texts.DEFAULT] + [code for code in language_texts.codes() if code != language_texts.DEFAULT]
# As the page has them, the facts put into their placeholders.
TEXTS = {code: dict(texts, **{"web.lowerBound": language_texts.fill(texts["web.lowerBound"],
                                                                     language_texts.facts()["longest_winding_tried_mm"])})
         for code, texts in ((code, language_texts.texts(code)) for code in LANGUAGES)}
STORED_LANGUAGE = "lccalc.language"  # the page's localStorage key
# The browsers the page names as the first that run it (web/build_page.py).
sys.path.insert(0, os.path.join(ROOT, "web"))
from build_page import BROWSERS  # noqa: E402 (found through the path set just above)
# A language the page lacks.
ABSENT = next(code for code in ("de", "fr", "ja") if code not in LANGUAGES)


def forms_in(code):
    return [dict(window, id=window["form"].lower()) for window in language_texts.windows(code)]


FORMS = forms_in("ru")
# What each unit is called; a field names its unit by key.
UNITS = language_texts.units("ru")
CALCULATOR_OF = {form["id"]: form["calculator"] for form in FORMS}

INVALID = "Введено неверное значение !"
OVERFLOW = "Floating point overflow."
# The fault display's texts in each language and the names lccalc-cli
# --batch gives them.
FAULT_NAMES = {"fault.overflow": "Overflow", "fault.zeroDivide": "ZeroDivide",
               "fault.invalidOperation": "InvalidOperation"}
FAULTS = {code: {TEXTS[code][key]: name for key, name in FAULT_NAMES.items()} for code in LANGUAGES}
# lccalc-cli's calculator names and the forms that compute the same.
FORM_OF = {form["calculator"]: form["id"] for form in FORMS}

# One case of each calculator, with its answer from the reference vectors.
RESULTS = [
    ("form2", ["1000", "100"], "Значение индуктивности: 253.30296 микрогенри"),
    ("form3", ["1000", "253.30296"], "Значение емкости: 0.10000 нанофарад"),
    ("form4", ["0.1", "253.30296"], "Значение частоты: 1000.00000 килогерц"),
    ("form5", ["10", "100", "5.6", "5.6"], "Количество витков катушки: 10.00000"),
    ("form6", ["56", "100", "10"], "Индуктивность катушки: 10.00000 микрогенри"),
]
FAULT_CASES = [
    ("form2", ["1e39", "1"], OVERFLOW),
    ("form3", ["1e5000", "1"], OVERFLOW),
    ("form4", ["1", "-1e5000"], OVERFLOW),
    ("form5", ["1e-7", "1e-7", "1e-6", "0"], "Invalid floating point operation."),
    ("form6", ["1", "1", "1.70141183461e38"], OVERFLOW),
]
# Results longer than 70 characters, cut there.
CUT_CASES = [
    ("form2", ["1e-9", "1"], "Значение индуктивности: 25330295910567064400000000000.00000 микрогенри"),
    ("form3", ["1e-14", "1"], "Значение емкости: 253302959106247105000000000000000000.00000 нанофарад"),
    ("form6", ["1e-30", "1e10", "1e13"], "Индуктивность катушки: 2272727272727969440000000000000000.00000 микрог"),
]


def fault_in(code, russian):
    """The Russian fault message in the words of language code."""
    name = FAULTS["ru"][russian]
    return next(text for text, kind in FAULTS[code].items() if kind == name)


def result_in(code, calculator, russian):
    """The Russian result text's digits in the words of language code (its
    result.CALCULATOR text), cut as every result is cut."""
    prefix, suffix = TEXTS["ru"][language_texts.result_key(calculator)].split("%1")
    assert russian.startswith(prefix), russian
    number = re.match(r" ?-?[0-9.]+(?:E[+-][0-9]+)?", russian[len(prefix):]).group(0)
    # The whole number: the text is not cut, or is cut after the number.
    assert language_texts.result_text("ru", calculator, number) == russian, russian
    assert len(russian) < language_texts.RESULT_LIMIT or len(russian) > len(prefix) + len(number), russian
    return language_texts.result_text(code, calculator, number)


# Fills a form's fields with texts given as UTF-16 code units (so that a
# lone surrogate, which stands for a byte that is not UTF-8, survives the
# way to the page), submits it and reads what it shows.
RUN_VECTORS_JS = """
const out = [];
for (const [id, fields] of arguments[0]) {
  const form = document.getElementById(id);
  const inputs = form.querySelectorAll("input");
  fields.forEach((units, i) => { inputs[i].value = String.fromCharCode(...units); });
  const result = form.querySelector(".result"), message = form.querySelector(".message");
  result.textContent = "";
  message.textContent = "";
  form.requestSubmit(form.querySelector("button"));
  out.push([result.textContent, message.textContent]);
}
return out;
"""


def code_units(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data), 2)]


def data_uri(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def batch_answer(result, message, code="ru"):
    """What the form shows in language code, in lccalc-cli --batch's words."""
    if not message:
        return "result\t" + result
    if message == TEXTS[code]["answer.invalid"]:
        return "invalid"
    return "fault\t" + FAULTS[code].get(message, "unknown message " + message)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def open(self, size=DESKTOP, url=None, scale=1):
        self.browser.set_viewport(size, scale)
        self.browser.open(url or page_url(SITE))

    def form(self, ident):
        return self.driver.find_element(By.ID, ident)

    def shown(self, ident):
        """The form's status line and message."""
        form = self.form(ident)
        return (form.find_element(By.CSS_SELECTOR, ".result").get_attribute("textContent"),
                form.find_element(By.CSS_SELECTOR, ".message").get_attribute("textContent"))

    def type_fields(self, ident, texts):
        for field, text in zip(self.form(ident).find_elements(By.TAG_NAME, "input"), texts):
            field.clear()
            field.send_keys(text)

    def press_button(self, ident):
        self.form(ident).find_element(By.TAG_NAME, "button").click()

    def choose_language(self, code):
        """Presses the switch's button of the language; the choice is
        forgotten after the test, so that the next one starts in Russian."""
        self.driver.find_element(By.CSS_SELECTOR, "button[data-language='%s']" % code).click()
        self.addCleanup(self.driver.execute_script, "localStorage.removeItem(arguments[0])", STORED_LANGUAGE)
        # The page stores the choice as it handles the click, which on a
        # loaded machine can come after a reload asked at once.
        self.browser.wait_for("return localStorage.getItem(%s) === %s" % (json.dumps(STORED_LANGUAGE), json.dumps(code)))

    def assert_no_alert(self):
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text


class ReferenceVectorsTest(PageTest):
    def test_forms_give_the_committed_answers_byte_for_byte(self):
        with open(os.path.join(ROOT, "tests/vectors/reference_vectors.tsv"), "rb") as f:
            lines = f.read().split(b"\n")[:-1]
        with open(os.path.join(ROOT, "tests/vectors/reference_vectors.expected"), "rb") as f:
            expected = f.read().split(b"\n")[:-1]
        self.assertEqual(len(lines), len(expected))

        cases, indices, not_for_forms = [], [], []
        for index, line in enumerate(lines):
            # As lccalc-cli reads them: a line ending in CR loses it, and a
            # byte that is not UTF-8 stays one character (a lone surrogate).
            name, *fields = line.removesuffix(b"\r").decode("utf-8", "surrogateescape").split("\t")
            form = next((f for f in FORMS if f["id"] == FORM_OF.get(name)), None)
            if form is None or len(form["fields"]) != len(fields):
                not_for_forms.append(index)
                continue
            cases.append([form["id"], [code_units(field) for field in fields]])
            indices.append(index)

        # Lines that name no calculator or give it the wrong number of fields
        # are lccalc-cli's own errors; a form cannot be given them.
        for index in not_for_forms:
            self.assertTrue(expected[index].startswith(b"error\t"), lines[index])
        self.assertEqual(len(not_for_forms), 8)

        self.open()
        for code in LANGUAGES:
            with self.subTest(language=code):
                self.choose_language(code)
                shown = self.driver.execute_script(RUN_VECTORS_JS, cases)
                mismatches = []
                for index, (ident, _), (result, message) in zip(indices, cases, shown):
                    answer = batch_answer(result, message, code).encode("utf-8")
                    # lccalc-cli names the refused field after "invalid<TAB>";
                    # the page, like the windows, only says that a value was
                    # refused.
                    want = b"invalid" if expected[index].startswith(b"invalid\t") else expected[index]
                    # Russian byte for byte; another language has the same
                    # digits in its own words.
                    if code != "ru" and want.startswith(b"result\t"):
                        russian = want.decode("utf-8").split("\t", 1)[1]
                        want = ("result\t" + result_in(code, CALCULATOR_OF[ident], russian)).encode("utf-8")
                    if answer != want:
                        mismatches.append("line %d: %r\n  expected %r\n  shown    %r"
                                          % (index + 1, lines[index], want, answer))
                print("\nreference vectors through the forms in %s: %d of %d matched, %d mismatched; %d of the %d "
                      "lines are lccalc-cli line errors with no form to go into"
                      % (code, len(cases) - len(mismatches), len(cases), len(mismatches), len(not_for_forms),
                         len(lines)), file=sys.stderr)
                self.assertEqual(mismatches, [], "\n".join(mismatches[:20]))


class UserFlowTest(PageTest):
    def setUp(self):
        self.open()

    def test_button_and_enter_compute_and_wrong_input_keeps_the_result(self):
        for ident, texts, result in RESULTS:
            with self.subTest(form=ident):
                self.assertEqual(self.shown(ident), ("", ""))
                self.type_fields(ident, texts)
                self.press_button(ident)
                self.assertEqual(self.shown(ident), (result, ""))

                # A wrong text: the message in place, the last result stays.
                first = self.form(ident).find_element(By.TAG_NAME, "input")
                first.clear()
                first.send_keys("1,5" + Keys.ENTER)
                self.assertEqual(self.shown(ident), (result, INVALID))
                self.assert_no_alert()

                # Enter in the last field computes, and the message goes.
                self.type_fields(ident, texts)
                self.form(ident).find_elements(By.TAG_NAME, "input")[-1].send_keys(Keys.ENTER)
                self.assertEqual(self.shown(ident), (result, ""))

    def test_faults_are_shown_in_place(self):
        for (ident, texts, fault), (_, _, result) in zip(FAULT_CASES, RESULTS):
            with self.subTest(form=ident):
                self.driver.execute_script("arguments[0].textContent = arguments[1]",
                                           self.form(ident).find_element(By.CSS_SELECTOR, ".result"), result)
                self.type_fields(ident, texts)
                self.press_button(ident)
                self.assertEqual(self.shown(ident), (result, fault))
                self.assert_no_alert()

    def test_long_results_are_cut_to_70_characters(self):
        for ident, texts, cut in CUT_CASES:
            with self.subTest(form=ident):
                self.type_fields(ident, texts)
                self.press_button(ident)
                shown, _ = self.shown(ident)
                self.assertEqual(shown, cut)
                self.assertEqual(len(shown), 70)

    def test_a_text_of_millions_of_characters(self):
        # Four bytes a character inside the module: five million of them
        # outgrow its first memory. Such a number overflows, and the page
        # goes on working.
        form = self.form("form2")
        fields = form.find_elements(By.TAG_NAME, "input")
        self.driver.execute_script("arguments[0].value = '1'.repeat(5000000)", fields[0])
        self.press_button("form2")
        self.assertEqual(self.shown("form2"), ("", OVERFLOW))
        self.type_fields("form2", RESULTS[0][1])
        self.press_button("form2")
        self.assertEqual(self.shown("form2"), (RESULTS[0][2], ""))

    def test_keyboard_alone(self):
        # Tab from the top of the page passes the language switch (a button
        # a language) and reaches the first field with its text selected, so
        # typing replaces it; Space on the button computes.
        self.driver.execute_script("document.activeElement.blur()")
        keys = ActionChains(self.driver)
        keys.send_keys(*[Keys.TAB] * len(LANGUAGES))
        keys.send_keys(Keys.TAB, "1000", Keys.TAB, "100", Keys.TAB, " ").perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"),
                         "Нажмите сюда для расчета")
        self.assertEqual(self.shown("form2"), (RESULTS[0][2], ""))
        # Shift+Tab goes back to the previous field.
        keys = ActionChains(self.driver)
        keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "form2-edit2")

    def test_touch_on_a_phone(self):
        self.open(PHONE)
        ident, texts, result = RESULTS[4]
        self.type_fields(ident, texts)
        button = self.form(ident).find_element(By.TAG_NAME, "button")
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", button)
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        tap = ActionBuilder(self.driver, mouse=finger)
        tap.pointer_action.move_to(button).pointer_down().pointer_up()
        tap.perform()
        self.assertEqual(self.shown(ident), (result, ""))


class LayoutTest(PageTest):
    BOXES_JS = """
    return Array.from(document.querySelectorAll("header, img, form, label, input, button, .unit, .result"),
      (e) => { const r = e.getBoundingClientRect();
               return {tag: e.tagName, id: e.id, text: e.textContent.slice(0, 30),
                       left: r.left, right: r.right, width: r.width, height: r.height, top: r.top}; });
    """

    def layout(self, size, code):
        self.open(size)
        self.choose_language(code)
        # Something long in every status line, as after a calculation, and
        # the coil figures with every figure given.
        for ident, texts, _ in CUT_CASES + [("figures", FIGURES_EXAMPLE, None)]:
            self.type_fields(ident, texts)
            self.press_button(ident)
        scroll_width, inner_width = self.driver.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth]")
        self.assertEqual(inner_width, size[0])
        self.assertLessEqual(scroll_width, inner_width, "sideways scrolling")
        boxes = self.driver.execute_script(self.BOXES_JS)
        for box in boxes:
            self.assertGreaterEqual(box["left"], 0, box)
            self.assertLessEqual(box["right"], size[0], box)
        shots = os.environ.get("LCCALC_WEB_SCREENSHOTS")
        if shots:
            # The pictures show every calculator with an everyday result.
            for ident, texts, result in RESULTS:
                self.type_fields(ident, texts)
                self.press_button(ident)
                self.assertEqual(self.shown(ident), (result_in(code, CALCULATOR_OF[ident], result), ""))
            self.driver.execute_script("window.scrollTo(0, 0)")
            suffix = "" if code == "ru" else "-" + code
            self.browser.screenshot(os.path.join(shots, "web-%dx%d%s.png" % (size + (suffix,))))
            # The figures in the viewport as a user scrolled to them: from the
            # form's top on a desktop, from its button on a phone.
            self.driver.execute_script("document.querySelector(arguments[0]).scrollIntoView({block: 'start'})",
                                       "#figures" if size == DESKTOP else "#figures button")
            self.driver.save_screenshot(os.path.join(shots, "web-figures-%dx%d-%s.png" % (size + (code,))))
        return boxes

    def test_phone_has_no_sideways_scrolling_and_large_targets(self):
        for code in LANGUAGES:
            with self.subTest(language=code):
                boxes = self.layout(PHONE, code)
                for box in boxes:
                    if box["tag"] == "BUTTON":
                        self.assertGreaterEqual(box["height"], 44, box)
                    if box["tag"] == "INPUT":
                        self.assertGreaterEqual(box["height"], 36, box)

    def test_desktop_is_not_stretched(self):
        for code in LANGUAGES:
            with self.subTest(language=code):
                boxes = self.layout(DESKTOP, code)
                forms = [b for b in boxes if b["tag"] == "FORM"]
                self.assertEqual(len(forms), 6)  # the five calculators and the coil figures
                # Two forms a row, neither wider than a comfortable column.
                self.assertEqual(forms[0]["top"], forms[1]["top"])
                for box in forms:
                    self.assertLessEqual(box["width"], 520, box)
                for box in boxes:
                    if box["tag"] == "INPUT":
                        self.assertLessEqual(box["width"], 130, box)


# Every layout shift since the page began, as the Layout Instability API
# reports them (buffered: from before this script ran), summed.
LAYOUT_SHIFTS_JS = """
const done = arguments[arguments.length - 1];
// Without any shift the observer would never be called: a mark made after
// the buffered shifts reach it comes after them, and says that they are all
// in, however long the browser takes to tell.
const end = "lccalc-layout-shifts-read";
let sum = 0, count = 0;
const observer = new PerformanceObserver((list) => {
  for (const shift of list.getEntriesByType("layout-shift")) {
    sum += shift.value;
    count += 1;
  }
  if (list.getEntriesByName(end).length > 0) {
    observer.disconnect();
    done([sum, count]);
  }
});
observer.observe({type: "layout-shift", buffered: true});
observer.observe({type: "mark"});
performance.mark(end);
"""

# Scrolls a form into view, fills its fields, submits it as its button does, and waits two frames
# so that the browser lays the page out and records any shift.
SUBMIT_AND_PAINT_JS = """
const [id, fields, done] = arguments;
const form = document.getElementById(id);
// The form at the top of the viewport, as a user scrolls to it, with what
// follows it in view: a shift counts only for what the viewport shows.
form.scrollIntoView({block: "start"});
form.querySelectorAll("input").forEach((input, i) => { input.value = fields[i]; });
form.requestSubmit(form.querySelector("button"));
requestAnimationFrame(() => requestAnimationFrame(() => done(
  [form.querySelector(".result").textContent, form.querySelector(".message").textContent])));
"""

# A turns result that is only a lower bound (the search reached its limit),
# in lccalc-cli's reference answers marked lower-bound.
LOWER_BOUND_CASE = ("form5", ["10", "10", "0.5", "100"], "Количество витков катушки: 174.44197")


class LayoutShiftTest(PageTest):
    def run_every_form(self, size, code):
        """A result, the invalid-input line and a fault in each form, then
        the turns form's lower bound, by script (no user input, so every
        shift counts); the sum of the page's layout shifts and their number."""
        self.open(size)
        # The language as remembered from an earlier visit, so that the page
        # starts in it: switching rewrites texts, which is no calculation.
        self.driver.execute_script("localStorage.setItem(arguments[0], arguments[1])", STORED_LANGUAGE, code)
        self.addCleanup(self.driver.execute_script, "localStorage.removeItem(arguments[0])", STORED_LANGUAGE)
        self.driver.refresh()
        self.browser.wait_for("return document.documentElement.dataset.ready === 'true'")
        for (ident, texts, result), (_, fault_texts, fault) in zip(RESULTS, FAULT_CASES):
            steps = [(texts, (result, "")), (["1,5"] + texts[1:], (result, INVALID)),
                     (fault_texts, (result, fault))]
            for fields, shown in steps:
                self.assertEqual(self.driver.execute_async_script(SUBMIT_AND_PAINT_JS, ident, fields),
                                 [result_in(code, CALCULATOR_OF[ident], shown[0]),
                                  TEXTS[code]["answer.invalid"] if shown[1] == INVALID
                                  else fault_in(code, shown[1]) if shown[1] else ""])
        ident, texts, result = LOWER_BOUND_CASE
        self.driver.execute_async_script(SUBMIT_AND_PAINT_JS, ident, texts)
        return self.driver.execute_async_script(LAYOUT_SHIFTS_JS)

    def test_results_and_messages_move_nothing(self):
        for size in (DESKTOP, PHONE):
            for code in LANGUAGES:
                with self.subTest(size=size, language=code):
                    total, count = self.run_every_form(size, code)
                    print("\nlayout shift at %dx%d in %s: %.4f in %d shifts" % (size + (code, total, count)))
                    self.assertEqual((total, count), (0, 0))


# The coil of the figures' worked example: D = 50 mm, d = 1.44 mm, 35 turns
# on 200 mm (the pitch 200/35 mm), at 13.562 MHz, on no former.
FIGURES_EXAMPLE = ["50", "1.44", "5.714285714", "35", "13562", ""]
# What no one here worked out: the coil-inductance window's formula for
# ℓ = 200, D = 50, N = 35 (its own digits), Nagaoka's coefficient with
# Rosa's corrections (14.187 µH) and the skin depth of annealed copper at
# 13.562 MHz (17.94 µm), each to 4 digits.
FIGURES_EXAMPLE_DIGITS = ["13.79505", "14.19", "17.94"]
FIGURES_FIELD_KEYS = ["winding-diameter", "wire-diameter", "pitch", "turns", "frequency", "permittivity"]
FIGURES_UNIT_KEYS = ["unit.mm", "unit.mm", "unit.mm", "unit.turns", "unit.kHz", "figuresWindow.unit.permittivity"]


class FiguresTest(PageTest):
    def figures(self):
        form = self.form("figures")
        return (form.find_element(By.CSS_SELECTOR, ".figures").get_attribute("textContent"),
                form.find_element(By.CSS_SELECTOR, ".message").get_attribute("textContent"))

    def test_worked_example_in_every_language(self):
        """The figures' lines in each language: the same digits, the
        program's inductance the coil-inductance form's own for the same
        coil; switching asks again in the new language."""
        self.open()
        self.type_fields("form6", ["200", "50", "35"])
        self.press_button("form6")
        self.type_fields("figures", FIGURES_EXAMPLE)
        self.press_button("figures")
        shown = {}
        for code in LANGUAGES:
            with self.subTest(language=code):
                self.choose_language(code)
                lines, message = self.figures()
                self.assertEqual(message, "")
                self.assertGreater(len(lines.split("\n")), 8, lines)
                for digits in FIGURES_EXAMPLE_DIGITS:
                    self.assertIn(digits, lines)
                self.assertIn(re.search(r"[0-9]+\.[0-9]{5}", self.shown("form6")[0]).group(0), lines)
                shown[code] = lines
        self.assertEqual(len(set(shown.values())), len(LANGUAGES), "the same lines in two languages")

    def test_refused_field_gets_the_focus_and_the_figures_stay(self):
        self.open()
        self.type_fields("figures", FIGURES_EXAMPLE)
        self.press_button("figures")
        before = self.figures()[0]
        cases = [(0, ""), (1, "50"), (2, "5x"), (3, "0.5"), (4, "0"), (5, "0.9")]
        for field, text in cases:
            with self.subTest(field=FIGURES_FIELD_KEYS[field], text=text):
                texts = list(FIGURES_EXAMPLE)
                texts[field] = text
                self.type_fields("figures", texts)
                self.press_button("figures")
                lines, message = self.figures()
                self.assertNotEqual(message, "")
                self.assertEqual(lines, before)
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                                 "figures-edit%d" % (field + 1))
        self.assert_no_alert()

    def test_form_and_fields_are_named_in_every_language(self):
        self.open()
        for code in LANGUAGES:
            self.choose_language(code)
            texts = TEXTS[code]
            with self.subTest(language=code):
                form = self.form("figures")
                self.assertEqual(form.aria_role, "form")
                self.assertEqual(form.accessible_name, texts["figuresWindow.caption"])
                fields = form.find_elements(By.TAG_NAME, "input")
                self.assertEqual(len(fields), len(FIGURES_FIELD_KEYS))
                for number, (field, key, unit) in enumerate(zip(fields, FIGURES_FIELD_KEYS, FIGURES_UNIT_KEYS), 1):
                    self.assertEqual(field.accessible_name, texts["figuresWindow.prompt." + key])
                    self.assertEqual(AccessibilityTest.description(self, "#figures-edit%d" % number), texts[unit])
                    self.assertEqual(field.get_attribute("value"), "")
                self.assertEqual(form.find_element(By.TAG_NAME, "button").accessible_name,
                                 texts["figuresWindow.button"])
                self.assertEqual(form.find_element(By.CSS_SELECTOR, ".figures").accessible_name,
                                 texts["figuresWindow.figures"])


class LowerBoundTest(PageTest):
    def test_turns_form_notes_a_lower_bound_in_the_pages_language(self):
        self.open()
        ident, texts, result = LOWER_BOUND_CASE
        note = self.form(ident).find_element(By.CSS_SELECTOR, ".note")
        self.type_fields(ident, texts)
        self.press_button(ident)
        self.assertEqual(self.shown(ident), (result, ""))
        self.assertEqual(note.get_attribute("textContent"), TEXTS["ru"]["web.lowerBound"])
        # Switching asks again, in the new language; a result that is no
        # bound takes the note away, and an invalid input leaves it with
        # the result it belongs to.
        for code in LANGUAGES[1:]:
            self.choose_language(code)
            self.assertEqual(note.get_attribute("textContent"), TEXTS[code]["web.lowerBound"])
        self.choose_language("ru")
        first = self.form(ident).find_element(By.TAG_NAME, "input")
        first.clear()
        first.send_keys("1,5" + Keys.ENTER)
        self.assertEqual(self.shown(ident), (result, INVALID))
        self.assertEqual(note.get_attribute("textContent"), TEXTS["ru"]["web.lowerBound"])
        _, texts, plain = RESULTS[3]
        self.type_fields(ident, texts)
        self.press_button(ident)
        self.assertEqual((self.shown(ident), note.get_attribute("textContent")), ((plain, ""), ""))
        # Only the turns search stops at a bound: no other form has the line.
        self.assertEqual([form.get_attribute("id") for form in self.driver.find_elements(By.CSS_SELECTOR, "form")
                          if form.find_elements(By.CSS_SELECTOR, ".note")], [ident])


# Makes the page's browser look like an older one before any script of the
# page runs; (what it lacks, the script).
OLD_BROWSERS = [
    ("no WebAssembly at all", "delete window.WebAssembly;"),
    ("no exception handling", "WebAssembly.validate = () => false;"),
    ("a policy it does not know, so no module compiles",
     "WebAssembly.Module = function () { throw new WebAssembly.CompileError('refused by the policy'); };"),
]


class OldBrowserTest(PageTest):
    def test_a_browser_too_old_is_told_why_in_the_pages_language(self):
        for what, script in OLD_BROWSERS:
            for code in LANGUAGES:
                with self.subTest(browser=what, language=code):
                    added = self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=script)
                    try:
                        self.browser.set_viewport(PHONE)
                        self.driver.get(page_url(SITE))
                        self.driver.execute_script("localStorage.setItem(arguments[0], arguments[1])",
                                                   STORED_LANGUAGE, code)
                        self.driver.refresh()
                        note = self.driver.find_element(By.CSS_SELECTOR, ".unsupported")
                        self.browser.wait_for("return document.readyState === 'complete'")
                        self.assertTrue(note.is_displayed())
                        self.assertEqual(note.text, TEXTS[code]["web.unsupported"].replace("%1", BROWSERS))
                        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), code)
                        # No calculator pretends to work, and nothing fails on the console.
                        self.assertTrue(all(not b.is_enabled() for b in
                                            self.driver.find_elements(By.CSS_SELECTOR, "form button")))
                        self.assertEqual(self.browser.console_errors(), [])
                    finally:
                        self.browser.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
                        self.driver.execute_script("localStorage.removeItem(arguments[0])", STORED_LANGUAGE)

    def test_a_current_browser_is_not_told_so(self):
        self.open()
        self.assertFalse(self.driver.find_element(By.CSS_SELECTOR, ".unsupported").is_displayed())
        self.assertIsNone(self.driver.execute_script("return document.documentElement.dataset.unsupported || null"))


class HeaderTest(PageTest):
    def test_picture_memo_and_icon_are_the_programs(self):
        self.open()
        picture, icons, memo, signature = self.driver.execute_script(
            "return [document.querySelector('header img').src,"
            " Array.from(document.querySelectorAll('link[rel=icon]'), (link) => link.href),"
            " document.querySelector('.memo-text').textContent, document.querySelector('.signature').textContent]")
        self.assertEqual(picture, data_uri("assets/picture.png"))
        self.assertEqual(icons, [data_uri("assets/icon/lccalc-%s.png" % name)
                                 for name in ("16", "32", "48", "32@2x", "48@2x", "48@3x")])
        self.assertEqual(" ".join(memo.split()),
                         "Эта короткая программа предназначена для облегчения жизни радиолюбителям-конструкторам "
                         "и не только. Она предоставляет ряд подпрограмм для расчета параметров контуров.")
        self.assertEqual(signature, "/Tarvimesk/")


    def test_picture_at_each_scale(self):
        # The browser takes the rendering made for its scale, and the
        # picture keeps its size in CSS pixels.
        for scale, name in ((1, "picture.png"), (1.25, "picture@2x.png"), (2, "picture@2x.png"),
                            (2.5, "picture@3x.png"), (3, "picture@3x.png")):
            with self.subTest(scale=scale):
                self.open(scale=scale)
                ratio, source, width, height = self.driver.execute_script(
                    "const img = document.querySelector('header img');"
                    " return [window.devicePixelRatio, img.currentSrc, img.naturalWidth, img.naturalHeight]")
                self.assertEqual(ratio, scale)
                self.assertEqual(source, data_uri("assets/" + name))
                self.assertEqual((width, height), (188, 126))


# Every text of the page a user reads or hears, with the language it stands in
# (its element's closest lang): text nodes and the attributes that carry words.
# The noscript element shows nothing while scripts run, so it is left out.
PAGE_TEXTS_JS = """
const out = [];
const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
for (let node = walker.currentNode; node; node = walker.nextNode()) {
  const element = node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
  if (element.closest("script, style, noscript")) continue;
  const lang = element.closest("[lang]").getAttribute("lang");
  if (node.nodeType === Node.TEXT_NODE) {
    if (node.data.trim()) out.push([lang, "text", node.data]);
  } else {
    for (const name of ["alt", "title", "content", "aria-label", "placeholder"])
      if (node.hasAttribute(name)) out.push([lang, name, node.getAttribute(name)]);
  }
}
return out;
"""
CYRILLIC = re.compile("[А-Яа-яЁё]")

# The page's own texts outside the forms: where each stands (an element, and
# its attribute or else its text) and its key in the language files.
PAGE_OWN_TEXTS = [
    ("title", None, "web.title"),
    ("meta[name=description]", "content", "web.description"),
    ("h1", None, "web.heading"),
    ("#language-label", None, "web.language"),
    ("header img", "alt", "web.picture.alt"),
    ("header img", "title", "web.picture.title"),
    (".memo-text", None, "web.memo"),
    (".signature", None, "web.signature"),
]
PAGE_OWN_TEXTS_JS = """
return arguments[0].map(([selector, attribute]) => {
  const element = document.querySelector(selector);
  return attribute ? element.getAttribute(attribute) : element.textContent;
});
"""
# The language the page is in: <html lang>, its heading and the pressed button.
PAGE_LANGUAGE_JS = """
return [document.documentElement.lang, document.querySelector("h1").textContent,
        Array.from(document.querySelectorAll("button[aria-pressed=true]"), (b) => b.dataset.language)];
"""

# The core's calculate as the page calls it: [name, field texts, language].
CORE_CALLS_JS = """
const calls = arguments[0], done = arguments[arguments.length - 1];
createLccalcCore().then((core) => done(calls.map(([name, fields, code]) => {
  const outcome = core.calculate(name, fields, code);
  return [outcome.kind, outcome.text];
})));
"""


def page_language(driver):
    return driver.execute_script(PAGE_LANGUAGE_JS)


def in_language(code):
    """What page_language says of the page in language code."""
    return [code, TEXTS[code]["web.heading"], [code]]


class LanguageTest(PageTest):
    def page_own_texts(self):
        return self.driver.execute_script(PAGE_OWN_TEXTS_JS, [[selector, attribute]
                                                              for selector, attribute, _ in PAGE_OWN_TEXTS])

    def test_switch_names_each_language_in_its_own_words(self):
        self.open()
        group = self.driver.find_element(By.CSS_SELECTOR, ".languages[role=group]")
        buttons = group.find_elements(By.TAG_NAME, "button")
        for code in LANGUAGES:
            with self.subTest(language=code):
                self.choose_language(code)
                self.assertEqual(group.accessible_name, TEXTS[code]["web.language"])
                self.assertEqual([(b.accessible_name, b.get_attribute("lang"), b.get_attribute("aria-pressed"),
                                   b.is_displayed()) for b in buttons],
                                 [(TEXTS[c]["language.name"], c, str(c == code).lower(), True) for c in LANGUAGES])

    def test_switching_rewrites_every_text_in_place(self):
        self.open()
        # A result, an invalid input and a fault showing, as in use.
        self.type_fields("form2", RESULTS[0][1])
        self.press_button("form2")
        self.type_fields("form3", ["1,5", "1"])
        self.press_button("form3")
        self.type_fields("form4", FAULT_CASES[2][1])
        self.press_button("form4")
        russian = self.driver.execute_script(PAGE_TEXTS_JS)
        self.assertEqual(self.page_own_texts(), [TEXTS["ru"][key] for _, _, key in PAGE_OWN_TEXTS])
        fields_js = "return Array.from(document.querySelectorAll('input'), (input) => input.value)"
        fields = self.driver.execute_script(fields_js)
        self.driver.execute_script("window.notReloaded = true")

        for code in LANGUAGES[1:]:
            with self.subTest(language=code):
                self.choose_language(code)
                self.assertEqual(page_language(self.driver), in_language(code))
                self.assertEqual(self.page_own_texts(), [TEXTS[code][key] for _, _, key in PAGE_OWN_TEXTS])
                self.assertEqual(self.shown("form2"), (result_in(code, "inductance", RESULTS[0][2]), ""))
                self.assertEqual(self.shown("form3"), ("", TEXTS[code]["answer.invalid"]))
                self.assertEqual(self.shown("form4"), ("", fault_in(code, FAULT_CASES[2][2])))
                self.assertEqual(self.driver.execute_script(fields_js), fields)
                if not any(CYRILLIC.search(text) for text in TEXTS[code].values()):
                    # No Russian word is left but the switch's own "Русский".
                    left = [text for text in self.driver.execute_script(PAGE_TEXTS_JS)
                            if CYRILLIC.search(text[2]) and text[0] != "ru"]
                    self.assertEqual(left, [])

        # Back in Russian, the page is exactly as it was, never reloaded.
        self.choose_language("ru")
        self.assertEqual(self.driver.execute_script(PAGE_TEXTS_JS), russian)
        self.assertEqual(self.driver.execute_script(fields_js), fields)
        self.assertTrue(self.driver.execute_script("return window.notReloaded === true"))

    def test_switch_by_keyboard(self):
        # The second language's button is the second stop from the top; the
        # first field comes after the rest of the switch.
        self.open()
        self.driver.execute_script("document.activeElement.blur()")
        ActionChains(self.driver).send_keys(Keys.TAB, Keys.TAB, " ").perform()
        self.addCleanup(self.driver.execute_script, "localStorage.removeItem(arguments[0])", STORED_LANGUAGE)
        self.assertEqual(page_language(self.driver), in_language(LANGUAGES[1]))
        keys = ActionChains(self.driver)
        keys.send_keys(*[Keys.TAB] * (len(LANGUAGES) - 1))
        keys.send_keys("1000", Keys.TAB, "100", Keys.ENTER).perform()
        self.assertEqual(self.shown("form2"), (result_in(LANGUAGES[1], "inductance", RESULTS[0][2]), ""))

    def test_choice_is_remembered_after_reload(self):
        self.open()
        self.assertEqual(page_language(self.driver), in_language("ru"))
        for code in LANGUAGES[1:] + ["ru"]:
            with self.subTest(language=code):
                self.choose_language(code)
                self.driver.refresh()
                self.browser.wait_for("return document.documentElement.dataset.ready === 'true'")
                self.assertEqual(page_language(self.driver), in_language(code))
                self.assertEqual(self.driver.execute_script("return localStorage.getItem(arguments[0])",
                                                            STORED_LANGUAGE), code)

    def test_first_visit_takes_the_first_of_the_browsers_languages_the_page_has(self):
        # Each a new browser with the user's languages, and nothing stored.
        absent = "%s-%s,%s" % (ABSENT, ABSENT.upper(), ABSENT)
        cases = [
            ("en-US,en", "en"),
            ("en-GB", "en"),  # the language of a regional tag
            (absent + ",en-US,ru", "en"),  # the first one the page has
            ("ru-RU,en", "ru"),
            (absent, "en"),  # languages, none of which the page has: English
            (absent + ",it-IT", "en"),
        ]
        for languages, code in cases:
            with self.subTest(languages=languages):
                browser = Browser(languages)
                try:
                    browser.set_viewport(DESKTOP)
                    browser.open(page_url(SITE))
                    self.assertEqual(browser.driver.execute_script("return navigator.languages.join()"), languages)
                    self.assertEqual(page_language(browser.driver), in_language(code))
                    if code != "ru":
                        # A choice on the switch outweighs the browser's.
                        browser.driver.find_element(By.CSS_SELECTOR, "button[data-language=ru]").click()
                        browser.open(page_url(SITE))
                        self.assertEqual(page_language(browser.driver), in_language("ru"))
                finally:
                    browser.quit()

    def test_without_scripts_the_page_says_what_it_needs_in_every_language(self):
        self.browser.cdp("Emulation.setScriptExecutionDisabled", value=True)
        self.addCleanup(self.browser.cdp, "Emulation.setScriptExecutionDisabled", value=False)
        self.browser.set_viewport(DESKTOP)
        self.driver.get(page_url(SITE))
        notes = self.driver.find_elements(By.CSS_SELECTOR, "noscript p")
        self.assertEqual([(note.text, note.get_attribute("lang"), note.is_displayed()) for note in notes],
                         [(TEXTS[code]["web.noscript"], code, True) for code in LANGUAGES])

    def test_core_answers_in_the_language_asked_and_refuses_an_unknown_one(self):
        self.open()
        calls, want = [], []
        for code in LANGUAGES:
            calls += [["inductance", ["1000", "100"], code], ["inductance", ["x", "100"], code],
                      ["coil-turns", ["1e-7", "1e-7", "1e-6", "0"], code]]
            want += [["result", result_in(code, "inductance", RESULTS[0][2])],
                     ["invalid", TEXTS[code]["answer.invalid"]],
                     ["fault", fault_in(code, FAULT_CASES[3][2])]]
        # A code is the language file's name exactly; anything else is an
        # error of the caller, not a reason to answer in some language.
        for code in ("xx", "", "EN", "en-US"):
            calls.append(["inductance", ["1000", "100"], code])
            want.append(["error", "unknown language '%s'; the languages are %s"
                          % (code, ", ".join("%s (%s)" % (c, TEXTS[c]["language.name"]) for c in sorted(LANGUAGES)))])
        self.assertEqual(self.driver.execute_async_script(CORE_CALLS_JS, calls), want)


class AccessibilityTest(PageTest):
    def description(self, selector):
        root = self.browser.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = self.browser.cdp("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        ax = self.browser.cdp("Accessibility.getPartialAXTree", nodeId=node, fetchRelatives=False)["nodes"][0]
        return ax.get("description", {}).get("value", "")

    def test_forms_are_named_by_caption_and_described_by_hint(self):
        # In each language, by its own texts: the page opens in Russian and
        # the switch changes the rest.
        self.open()
        for code in LANGUAGES:
            self.choose_language(code)
            units = language_texts.units(code)
            for form_texts in forms_in(code):
                with self.subTest(language=code, form=form_texts["id"]):
                    form = self.form(form_texts["id"])
                    self.assertEqual(form.aria_role, "form")
                    self.assertEqual(form.accessible_name, form_texts["caption"])
                    self.assertEqual(self.description("#" + form_texts["id"]), form_texts["hint"])
                    fields = form.find_elements(By.TAG_NAME, "input")
                    self.assertEqual(len(fields), len(form_texts["fields"]))
                    for number, (field, (prompt, unit)) in enumerate(zip(fields, form_texts["fields"]), start=1):
                        self.assertEqual(field.accessible_name, prompt)
                        self.assertEqual(self.description("#%s-edit%d" % (form_texts["id"], number)), units[unit])
                        self.assertEqual(field.get_attribute("value"), "0")
                    button = form.find_element(By.TAG_NAME, "button")
                    self.assertEqual(button.accessible_name, form_texts["button"])
                    self.assertEqual(form.find_element(By.CSS_SELECTOR, ".result").aria_role, "status")

    def test_axe_finds_no_violations_at_either_size(self):
        with open(os.path.join(ROOT, "tests/web/node_modules/axe-core/axe.min.js"), encoding="utf-8") as f:
            axe = f.read()
        for size, code in ((size, code) for code in LANGUAGES for size in (PHONE, DESKTOP)):
            with self.subTest(size=size, language=code):
                self.open(size)
                self.choose_language(code)
                # With results and messages showing, as in use.
                for ident, texts, _ in RESULTS[:2] + FAULT_CASES[2:3]:
                    self.type_fields(ident, texts)
                    self.press_button(ident)
                self.driver.execute_script(axe)
                report = self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "axe.run(document).then((r) => done({violations: r.violations.map((v) => [v.id, v.help,"
                    " v.nodes.map((n) => n.target.join(' '))]), passes: r.passes.length,"
                    " incomplete: r.incomplete.map((v) => v.id), version: axe.version}))")
                print("\naxe-core %s at %dx%d in %s: %d violations, %d rules passed, incomplete: %s"
                      % (report["version"], size[0], size[1], code, len(report["violations"]), report["passes"],
                         report["incomplete"]), file=sys.stderr)
                self.assertEqual(report["violations"], [])


# The built service worker's activation, run in Node with the cache storage of
# an origin that holds other pages' caches beside this page's copies.
SERVICE_WORKER_ACTIVATION_JS = r"""
const fs = require("fs");
const listeners = {};
const names = ["other-app-v1", "lccalc", "lccalc-0123456789abcdef", "current"];
const deleted = [];
let current = null;
globalThis.self = {
  addEventListener: (type, listener) => { listeners[type] = listener; },
  clients: { claim: () => Promise.resolve() },
  skipWaiting: () => Promise.resolve(),
};
globalThis.caches = {
  keys: () => Promise.resolve(names.map((name) => (name === "current" ? current : name))),
  delete: (name) => { deleted.push(name); return Promise.resolve(true); },
};
const source = fs.readFileSync(process.argv[1], "utf8");
const digest = /const CACHE = PREFIX \+ "([0-9a-f]+)"/.exec(source);
current = digest && "lccalc-" + digest[1];
eval(source);
let waited = null;
listeners.activate({ waitUntil: (promise) => { waited = promise; } });
waited.then(() => console.log(JSON.stringify({ current, deleted })));
"""


class ServiceWorkerTest(unittest.TestCase):
    def test_activation_deletes_only_this_pages_older_caches(self):
        out = subprocess.run(["node", "-e", SERVICE_WORKER_ACTIVATION_JS, os.path.join(SITE, "sw.js")],
                             capture_output=True, text=True, check=True).stdout
        report = json.loads(out)
        self.assertRegex(report["current"], r"^lccalc-[0-9a-f]{16}$")
        self.assertEqual(report["deleted"], ["lccalc-0123456789abcdef"])


class OfflineTest(PageTest):
    def assert_manifest_in(self, manifest, code):
        """The page links the manifest of its language, named in it."""
        self.assertTrue(manifest["url"].endswith("/manifest.%s.webmanifest" % code), manifest["url"])
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["short_name"], data["lang"]),
                         (TEXTS[code]["web.title"], TEXTS[code]["web.shortName"], code))

    def test_installed_name_is_in_the_language_the_page_starts_in(self):
        with serve(SITE) as url:
            for code in LANGUAGES:
                with self.subTest(language=code):
                    browser = Browser(code)
                    try:
                        browser.set_viewport(DESKTOP)
                        browser.open(url)
                        browser.wait_for("return document.querySelector('link[rel=manifest]') !== null")
                        self.assert_manifest_in(browser.cdp("Page.getAppManifest"), code)
                    finally:
                        browser.quit()

    def test_the_file_alone_works_from_disk(self):
        self.open()
        protocol, loaded = self.driver.execute_script(
            "return [location.protocol, performance.getEntriesByType('resource').map((e) => e.name)]")
        self.assertEqual(protocol, "file:")
        self.assertEqual(loaded, [], "the page loaded other files")
        self.assertEqual(self.browser.console_errors(), [])
        ident, texts, result = RESULTS[2]
        self.type_fields(ident, texts)
        self.press_button(ident)
        self.assertEqual(self.shown(ident), (result, ""))

    def test_served_page_installs_and_then_works_with_the_network_off(self):
        with serve(SITE) as url:
            self.open(url=url)
            self.browser.wait_for("return navigator.serviceWorker.controller !== null")
            self.assertEqual(self.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
            manifest = self.browser.cdp("Page.getAppManifest")
            self.assertEqual(manifest["errors"], [])
            self.assert_manifest_in(manifest, "ru")
            self.assertEqual(self.browser.console_errors(), [])
        with self.assertRaises(urllib.error.URLError):
            urllib.request.urlopen(url, timeout=5)

        self.open(url=url)
        # The page came through the service worker, not the browser's cache.
        self.assertTrue(self.driver.execute_script(
            "return navigator.serviceWorker.controller !== null"
            " && performance.getEntriesByType('navigation')[0].workerStart > 0"))
        ident, texts, result = RESULTS[3]
        self.type_fields(ident, texts)
        self.form(ident).find_elements(By.TAG_NAME, "input")[-1].send_keys(Keys.ENTER)
        self.assertEqual(self.shown(ident), (result, ""))
        self.assertEqual(self.browser.console_errors(), [])
        shots = os.environ.get("LCCALC_WEB_SCREENSHOTS")
        if shots:
            self.browser.screenshot(os.path.join(shots, "web-offline.png"))



# Every Content-Security-Policy violation of the page, from before its first
# script on: injected by the browser itself, which the policy does not stop.
RECORD_VIOLATIONS_JS = """
window.lccalcViolations = [];
document.addEventListener("securitypolicyviolation",
  (e) => window.lccalcViolations.push([e.effectiveDirective, e.blockedURI, e.disposition]));
"""

# What the policy must stop, each with the directive that stops it. OTHER is
# another origin, serving evil.js, which would set window.evil.
ATTACKS = [
    ("a script from another origin", "script-src-elem",
     "const s = document.createElement('script'); s.src = OTHER + 'evil.js'; document.head.append(s);"),
    ("a script written into the page", "script-src-elem",
     "const s = document.createElement('script'); s.textContent = 'window.evil = true'; document.head.append(s);"),
    ("an event handler written into the page", "script-src-attr",
     "const b = document.createElement('button'); b.setAttribute('onclick', 'window.evil = true');"
     " document.body.append(b); b.click(); b.remove();"),
    # From a timer: code that the test driver runs itself may always eval.
    ("eval", "script-src", "setTimeout(() => { try { eval('window.evil = true'); } catch (e) {} });"),
    ("a style written into the page", "style-src-elem",
     "const s = document.createElement('style'); s.textContent = 'main { display: none }'; document.head.append(s);"),
    ("an image from another origin", "img-src", "new Image().src = OTHER + 'pixel.png';"),
    ("a request to another origin", "connect-src", "fetch(OTHER + 'evil.js').catch(() => {});"),
    ("a frame", "frame-src",
     "const f = document.createElement('iframe'); f.src = OTHER + 'evil.js'; document.body.append(f);"),
]


class ContentSecurityPolicyTest(PageTest):
    def setUp(self):
        self.recorder = self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=RECORD_VIOLATIONS_JS)
        self.browser.console_errors()  # drop what earlier tests left in the log

    def tearDown(self):
        self.browser.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=self.recorder["identifier"])

    def violations(self):
        return self.driver.execute_script("return window.lccalcViolations")

    def calculate(self, case):
        ident, texts, result = case
        self.type_fields(ident, texts)
        self.press_button(ident)
        self.assertEqual(self.shown(ident), (result, ""))

    def test_the_policy_names_no_other_origin(self):
        self.open()
        policy = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('meta[http-equiv=Content-Security-Policy]'),"
            " (meta) => meta.content)")
        self.assertEqual(len(policy), 1, policy)
        directives = {}
        for directive in policy[0].split(";"):
            name, *sources = directive.split()
            directives[name] = sources
        self.assertEqual(directives["default-src"], ["'none'"])
        self.assertIn("'wasm-unsafe-eval'", directives["script-src"])
        for name in ("script-src", "style-src"):
            for source in directives[name]:
                with self.subTest(directive=name, source=source):
                    self.assertRegex(source, r"^'sha256-[A-Za-z0-9+/]{43}='$|^'wasm-unsafe-eval'$")
        # Beyond the page's own code: its own origin and data: URIs, nothing else.
        for name, sources in directives.items():
            for source in sources:
                with self.subTest(directive=name, source=source):
                    self.assertRegex(source, r"^('none'|'self'|data:|'wasm-unsafe-eval'|'sha256-[A-Za-z0-9+/=]+')$")

    def test_no_violation_from_disk_served_and_offline(self):
        self.open()
        self.calculate(RESULTS[0])
        self.assertEqual(self.violations(), [], "from disk")
        with serve(SITE) as url:
            self.open(url=url)
            self.browser.wait_for("return navigator.serviceWorker.controller !== null")
            self.calculate(RESULTS[1])
            self.assertEqual(self.violations(), [], "served")
        self.open(url=url)
        self.assertTrue(self.driver.execute_script("return navigator.serviceWorker.controller !== null"))
        self.calculate(RESULTS[4])
        self.assertEqual(self.violations(), [], "offline, from the service worker")
        self.assertEqual(self.browser.console_errors(), [])

    def test_what_is_written_in_or_fetched_from_elsewhere_is_blocked_and_reported(self):
        requests = []
        with tempfile.TemporaryDirectory() as other_site, serve(SITE) as url, \
                serve(other_site, requests) as other:
            with open(os.path.join(other_site, "evil.js"), "w", encoding="utf-8") as f:
                f.write("window.evil = true;\n")
            display_js = "return getComputedStyle(document.querySelector('main')).display"
            for where in (page_url(SITE), url):
                self.open(url=where)
                display = self.driver.execute_script(display_js)
                for name, directive, attack in ATTACKS:
                    with self.subTest(page=where, attack=name):
                        self.driver.execute_script("window.lccalcViolations.length = 0;"
                                                   " const OTHER = arguments[0];" + attack, other)
                        self.browser.wait_for("return window.lccalcViolations.length > 0")
                        self.assertEqual({v[0] for v in self.violations()}, {directive})
                        self.assertEqual({v[2] for v in self.violations()}, {"enforce"})
                # Nothing of it ran, and the page works as before.
                self.assertIsNone(self.driver.execute_script("return window.evil"))
                self.assertEqual(self.driver.execute_script(display_js), display)
                self.calculate(RESULTS[2])
        self.assertEqual(requests, [], "the other origin was asked")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = sys.argv.pop(1)
    unittest.main(verbosity=2)
