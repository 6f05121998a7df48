#!/usr/bin/env python3
"""The comparison of an English batch run with the Russian one catches what a
slip in the command line would leave: a language not applied, a digit
changed, a result cut in the wrong place, a first word translated, a reason
in words of neither language. Each case starts from a pair of answers that
agree (written by hand from the tables' texts) and changes one thing."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import compare_languages  # noqa: E402 (found through the path set just above)

INPUTS = ["inductance\t1000\t100", "frequency\t0\t0", "coil-inductance\t1\t1\t1e39", "frequency\t1",
          "Inductance\t1\t2", "coil-inductance\t1\t1\t1"]
RUSSIAN = ["result\tЗначение индуктивности: 253.30296 микрогенри",
           "invalid\tfield 1, capacitance[nF]: must be greater than 0",
           "fault\tOverflow",
           "error\tfrequency takes 2 fields, got 1",
           "error\tunknown calculator \"Inductance\" (did you mean inductance?)",
           # 70 characters: the Russian unit is cut, the English one is whole.
           "result\tИндуктивность катушки: 773369015729911150000000000000000000.00000 микр"]
ENGLISH = ["result\tInductance: 253.30296 µH",
           "invalid\tfield 1, capacitance[nF]: must be greater than 0",
           "fault\tOverflow",
           "error\tfrequency takes 2 fields, got 1",
           "error\tunknown calculator \"Inductance\" (did you mean inductance?)",
           "result\tCoil inductance: 773369015729911150000000000000000000.00000 µH"]


def faults(english, russian=None):
    found, _ = compare_languages.compare(INPUTS, russian or RUSSIAN, english, compare_languages.Words("ru"),
                                         compare_languages.Words("en"))
    return found


def changed(lines, index, line):
    return lines[:index] + [line] + lines[index + 1:]


class CompareLanguagesTest(unittest.TestCase):
    def test_answers_that_agree_pass(self):
        self.assertEqual(faults(ENGLISH), [])
        _, counts = compare_languages.compare(INPUTS, RUSSIAN, ENGLISH, compare_languages.Words("ru"),
                                              compare_languages.Words("en"))
        self.assertEqual(counts, {"lines": 6, "results": 2, "others": 4, "numbers": 6})  # 1 + 2 + 0 + 2 + 0 + 1

    def test_each_slip_is_named(self):
        slips = {
            "the language not applied": changed(ENGLISH, 0, RUSSIAN[0]),
            "a digit changed": changed(ENGLISH, 0, "result\tInductance: 253.30297 µH"),
            "the same digits, another number's text": changed(ENGLISH, 0, "result\tInductance: 253.3030 µH"),
            "the English unit cut as the Russian one is":
                changed(ENGLISH, 5, "result\tCoil inductance: 773369015729911150000000000000000000.00000 "),
            "the first word translated": changed(ENGLISH, 2, "failure\tOverflow"),
            "a reason with its number changed": changed(ENGLISH, 1, "invalid\tfield 2, capacitance[nF]: must be "
                                                        "greater than 0"),
            "a reason in no language's words": changed(ENGLISH, 1, "invalid\tfield 1, capacitance[nF]: bad"),
            "a suggestion in no language's words": changed(ENGLISH, 4, "error\tunknown calculator \"Inductance\" "
                                                           "(try inductance)"),
            "a line missing": ENGLISH[:-1],
            "a field added": changed(ENGLISH, 0, ENGLISH[0] + "\tlower-bound"),
        }
        for name, english in slips.items():
            with self.subTest(name):
                self.assertNotEqual(faults(english), [])

    def test_a_russian_line_cut_elsewhere_is_named(self):
        self.assertNotEqual(faults(ENGLISH, changed(RUSSIAN, 5, RUSSIAN[5] + "о")), [])


if __name__ == "__main__":
    unittest.main()
