#!/usr/bin/env python3
"""The language check catches what a translator's slip leaves: a text gone,
a text too many, a placeholder lost or changed, a text emptied. Each case
starts from the real tables, changes one thing in a copy, and must be named."""
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = os.path.join(HERE, "..", "..", "languages")
sys.path.insert(0, HERE)
import check_languages  # noqa: E402 (found through the path set just above)


class CheckLanguagesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        for name in os.listdir(LANGUAGES):
            if name.endswith(".json"):
                shutil.copy(os.path.join(LANGUAGES, name), self.folder)

    def edit(self, code, change):
        path = os.path.join(self.folder, code + ".json")
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        change(doc["texts"])
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False)

    def test_the_tables_as_they_stand_agree(self):
        self.assertEqual(check_languages.check(self.folder), [])

    def test_each_slip_is_named(self):
        cases = [
            ("a text deleted", lambda t: t.pop("window.inductance.button"),
             'en.json: lacks the text "window.inductance.button"'),
            ("a text added", lambda t: t.update({"window.inductance.footer": "x"}),
             'en.json: has the text "window.inductance.footer", which ru.json lacks'),
            ("a placeholder lost", lambda t: t.update({"result.inductance": "Inductance: µH"}),
             'en.json: "result.inductance" has the placeholders none, ru.json\'s has %1'),
            ("a placeholder changed", lambda t: t.update({"result.frequency": "Frequency: %2 kHz"}),
             'en.json: "result.frequency" has the placeholders %2, ru.json\'s has %1'),
            ("a text emptied", lambda t: t.update({"main.button.exit": " "}), 'en.json: "main.button.exit" is empty'),
            ("a text of another kind", lambda t: t.update({"box.ok": 1}),
             'en.json: "box.ok" is neither a text nor a list of lines'),
        ]
        for name, change, fault in cases:
            with self.subTest(name):
                self.setUp()
                self.edit("en", change)
                self.assertIn(fault, check_languages.check(self.folder))

    def test_a_third_language_is_checked_too(self):
        shutil.copy(os.path.join(self.folder, "en.json"), os.path.join(self.folder, "de.json"))
        self.edit("de", lambda t: t.pop("answer.invalid"))
        self.assertEqual(check_languages.check(self.folder), ['de.json: lacks the text "answer.invalid"'])


if __name__ == "__main__":
    unittest.main()
