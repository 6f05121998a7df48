#!/usr/bin/env python3
"""Writes the reference vectors: calculator input lines in lccalc-cli's batch
format and, for each, the answer line that the exact model of this folder
(model_calculators.py) gives. The answers do not come from the program.

    tests/model/make_reference_vectors.py           write both files
    tests/model/make_reference_vectors.py --check   compare the model with the
                                                   committed files; exit 1 and
                                                   name the first differing
                                                   line when they differ

writes, into tests/vectors beside the comparisons that read them,
  reference_vectors.tsv       one line per case: CALC<TAB>FIELD...
  reference_vectors.expected  the model's answer to each input line, in the
                              same order, as `lccalc-cli --batch` writes it

Run it again only when the input lines change or when the model changes;
`git diff` then shows every answer that moved, and the script prints how
many did. The test vectors.batch (tests/vectors/CMakeLists.txt) compares the
answers of each build with the committed file byte for byte,
scripts/cross-test.sh does so for the other processors, and vectors.model
(--check) keeps the committed answers the model's own.

What the lines cover:
  - stores of inputs that fall exactly half-way between two Real6 values:
    the store rounds by the first dropped bit, halves away from zero, so
    2^40 + 1 is stored as 2^40 + 2 (ties to even would give 2^40);
  - results exactly half-way at the fifth decimal (odd multiples of 1/64),
    which FormatFixed rounds away from zero;
  - the turns search running all 3000 steps (coil-turns 1e-8 1 0.001 0);
  - every fault kind that the calculators can raise: Overflow (at the parse,
    at an input's store, at each store of the formulas, in the turns search)
    and InvalidOperation (the square root of the search's 3000th step).
    ZeroDivide cannot arise in any calculator: every divisor is a product
    of positive stored values or l / D + 0.44 > 0.44, so no vector can show
    it; the core tests cover that kind in the arithmetic itself;
  - result texts cut at 70 characters, and results in exponent form;
  - inputs that are not accepted, answered with the field refused and why
    (empty, a character not accepted, ends too early, not greater than 0,
    below the smallest value held), lines that are not well-formed batch
    lines with their reasons, Cyrillic letters and bytes that are not
    UTF-8, a CR LF line end;
  - a few hundred ordinary inputs from a fixed pseudo-random sequence
    (splitmix64, seed below, numbers written with integer arithmetic only),
    so the same script writes the same lines with any Python 3.

Before writing, the script checks on the answers that the half-way cases do
show the rounding described above and that every kind of answer is present.
"""
import pathlib
import sys

from model_calculators import answer
from vector_texts import SplitMix64, exact_decimal, fixed_five, line, number_text

HERE = pathlib.Path(__file__).resolve().parent
# The vectors live beside the comparisons that read them (tests/vectors).
VECTORS = HERE.parent / "vectors"
INPUT_FILE = VECTORS / "reference_vectors.tsv"
EXPECTED_FILE = VECTORS / "reference_vectors.expected"
SEED = 0x1CCA1C


def handpicked():
    cases = []
    add = cases.append

    # Ordinary results of each calculator.
    add(line("inductance", "1000", "100"))
    add(line("capacitance", "1000", "253.30296"))
    add(line("frequency", "0.1", "253.30296"))
    add(line("coil-turns", "10", "100", "5.6", "5.6"))
    add(line("coil-turns", "10", "10", "0.5", "0.5"))
    add(line("coil-turns", "1000", "10", "1", "1"))
    add(line("coil-inductance", "56", "100", "10"))
    add(line("coil-inductance", "28.8", "10", "57.6"))

    # The turns search: every pitch rule and the full 3000 steps.
    for pitch in ("0", "-3", "0.4", "0.5", "0.7", "x"):
        add(line("coil-turns", "10", "10", "0.5", pitch))
    add(line("coil-turns", "1e-8", "1", "0.001", "0"))
    add(line("coil-turns", "1e-7", "1e-6", "1e-6", "0"))
    add(line("coil-turns", "1e-8", "0.5", "0.0001", "0"))
    add(line("coil-turns", "1e-9", "2", "0.001", "0.001"))

    # Faults. Overflow at the parse (beyond the extended range) and at the
    # store of an input, in field 1 and in field 2 behind a malformed field 1.
    add(line("inductance", "1e39", "1"))
    add(line("inductance", "-1e39", "1"))
    add(line("inductance", "1", "1e39"))
    add(line("inductance", "x", "1e39"))
    add(line("capacitance", "1e5000", "1"))
    add(line("frequency", "1", "-1e5000"))
    # A malformed text stores the number read before the bad character,
    # without its exponent: 1e39x stores 1 (Invalid), 10^40 digits and x
    # overflow at the store.
    add(line("coil-inductance", "1e39x", "1", "1"))
    add(line("coil-inductance", "1" + "0" * 40 + "x", "1", "1"))
    add(line("coil-turns", "1", "1", "1", "1e39"))
    # Overflow at the formulas' stores.
    add(line("inductance", "1e-20", "1e-20"))        # henries
    add(line("inductance", "1e-14", "1"))            # microhenries
    add(line("capacitance", "1e-20", "1e-20"))       # farads
    add(line("capacitance", "1e-16", "1"))           # nanofarads
    add(line("frequency", "1e-32", "1e-32"))         # hertz
    add(line("coil-turns", "10", "10", "1e38", "0"))  # W of the first step
    add(line("coil-turns", "1e38", "1e-20", "1", "1"))  # N in the first call
    add(line("coil-inductance", "1", "100", "1e20"))
    # InvalidOperation: the square root on the 3000th step.
    add(line("coil-turns", "1e-7", "1e-7", "1e-6", "0"))
    add(line("coil-turns", "1e-8", "1e-8", "1e-7", "0"))

    # The 70-character cut: inductance texts with 29 to 37 digits before the
    # point, capacitance texts with 36 and 37, and where the sweeps end.
    for k in range(3, 15):
        add(line("inductance", f"1e-{k}", "1"))
    add(line("inductance", "1e-10", "1"))
    for k in range(12, 16):
        add(line("capacitance", f"1e-{k}", "1"))
        add(line("capacitance", f"3e-{k}", "1"))
    add(line("frequency", "1e-19", "1e-19"))
    add(line("coil-inductance", "1e-30", "1e10", "1e13"))
    # Exponent form: results from 2^120 up.
    add(line("capacitance", "1e-12", "1e-5"))
    add(line("capacitance", "1e-12", "1e-6"))
    add(line("inductance", "1e-10", "1e-6"))
    add(line("coil-inductance", "1e-30", "1e10", "1.3e14"))
    # Tiny results: stored as 0 or rounding to zero at the fifth decimal.
    add(line("coil-inductance", "1", "1e-10", "1e-20"))
    add(line("frequency", "1e30", "1e30"))
    add(line("inductance", "1e30", "1e30"))
    add(line("coil-inductance", "1", "1", "0.0001"))

    # The Real6 range of inputs: the largest and smallest values that store.
    for text in ("1.7014118346e38", "1.70141183461e38", "1.7014118347e38", "2.9387358771e-39", "2.9e-39", "1e-40"):
        add(line("coil-inductance", "1", "1", text))
        add(line("frequency", text, "1"))

    # Not accepted: malformed texts in each position, zero, negative values.
    for bad in ("", " ", "5.", "5 ", " 5", "+5", "-5", "0", "-0", "E5", "-e3", ".e5", "5.e2", ".5", "1,5",
                "1e", "1e+", "--1", "1..2", "0x10", "inf", "NaN", "1 000", "١", "пять", "1е5", "\udcff",
                "1\udcff", "\udcc3", "5\u00a0"):
        add(line("inductance", bad, "100"))
        add(line("coil-inductance", "10", "10", bad))
    add(line("coil-turns", "0", "0", "0", "0"))
    add(line("coil-turns", "10", "10", "0", "1"))
    add(line("coil-turns", "10", "-10", "1", "1"))
    add(line("coil-inductance", "0", "0", "0"))

    # Lines that are not calculator lines.
    add("")
    add("Inductance\t1000\t100")
    add("inductance")
    add("inductance\t1000")
    add("inductance\t1000\t100\t")
    add("coil-turns\t1\t2\t3")
    add("индуктивность\t1000\t100")
    add(" inductance\t1000\t100")
    add("inductance\t1000\t100\r")  # CR LF line end: answered as without CR
    return cases


def store_ties():
    """Inputs half-way between two Real6 values, and their neighbours.
    Returns the lines and the groups of line indices whose answers must be
    equal (first) and different (second)."""
    lines, same, different = [], [], []
    # coil-inductance 1e-30 1 N gives N^2 * 0.001 / 0.44 (about): the stored
    # N decides the result's digits.
    for shift in (-10, -3, 0, 7, 23):
        def n_line(n):
            lines.append(line("coil-inductance", "1e-30", "1", exact_decimal(n, shift)))
            return len(lines) - 1
        base = 1 << 40
        # Ties: 2^40 + 1 goes up to 2^40 + 2, and 2^40 + 5 up to 2^40 + 6
        # (where ties to even would go down to 2^40 and 2^40 + 4).
        for low in (0, 4):
            below, tie, above = n_line(base + low), n_line(base + low + 1), n_line(base + low + 2)
            same.append((tie, above))
            different.append((tie, below))
        # Just under and just over half of the last kept bit, 2^41 + 1 and
        # 2^41 + 3; and the tie 2^41 + 2.
        lower, under, tie2, over, upper = (n_line((2 << 40) + k) for k in range(5))
        same += [(under, lower), (tie2, upper), (over, upper)]
        different.append((tie2, lower))
    # The same tie in other fields and calculators, in other notations.
    for text in ("1099511627777", "1.099511627777e12", "1099511627777E0", "1099511627.777e3",
                 exact_decimal((1 << 40) + 1, -10), exact_decimal((1 << 40) + 5, -4)):
        lines.append(line("frequency", text, "1"))
        lines.append(line("inductance", "1", text))
        lines.append(line("coil-turns", "10", "10", "0.5", text))
    return lines, same, different


def fifth_decimal_ties():
    """coil-inductance with D = 15.625 j, l = 0.56 D and N = 1 gives
    L = D * 0.001 / (0.56 + 0.44) = j / 64, stored exactly: half-way at the
    fifth decimal for odd j. Returns the lines and their expected numbers."""
    lines, numbers = [], []
    for j in (1, 3, 5, 7, 9, 11, 13, 15, 17, 63, 65, 127, 1001, 6399, 64001, 999999):
        diameter = exact_decimal(125 * j, -3)      # 15.625 j
        length = exact_decimal(70 * j, -3)         # 8.75 j
        lines.append(line("coil-inductance", length, diameter, "1"))
        numbers.append(fixed_five(j, 64))
    return lines, numbers


def random_ordinary(rng):
    lines = []
    for _ in range(80):
        lines.append(line("inductance", number_text(rng, -1, 5), number_text(rng, 0, 5)))
    for _ in range(80):
        lines.append(line("capacitance", number_text(rng, -1, 5), number_text(rng, -2, 4)))
    for _ in range(80):
        lines.append(line("frequency", number_text(rng, -3, 3), number_text(rng, -2, 4)))
    for _ in range(60):
        wire = number_text(rng, -2, 0)
        pitch = rng.below(4)
        pitch_text = ("0", wire, number_text(rng, -2, 1), "-" + number_text(rng, -2, 1))[pitch]
        lines.append(line("coil-turns", number_text(rng, -1, 3), number_text(rng, 0, 2), wire, pitch_text))
    for _ in range(80):
        lines.append(line("coil-inductance", number_text(rng, 0, 2), number_text(rng, 0, 2), number_text(rng, 0, 2)))
    # Far from ordinary sizes: results near the ends of the range, overflows,
    # flushes to zero and exponent forms among them.
    for _ in range(60):
        calc = ("inductance", "capacitance", "frequency", "coil-inductance")[rng.below(4)]
        count = 3 if calc == "coil-inductance" else 2
        lines.append(line(calc, *(number_text(rng, -38, 38) for _ in range(count))))
    return lines


def model_answers(lines):
    got = [answer(l) for l in lines]
    data = b"".join(l.encode("utf-8", "surrogateescape") + b"\n" for l in lines)
    out = b"".join(a.encode("utf-8") + b"\n" for a in got)
    return got, data, out


def first_difference(old, new):
    """(1-based line, old line, new line) of the first line that differs."""
    old_lines, new_lines = old.split(b"\n"), new.split(b"\n")
    for i, (a, b) in enumerate(zip(old_lines, new_lines)):
        if a != b:
            return i + 1, a, b
    return min(len(old_lines), len(new_lines)) + 1, b"<end>", b"<end>"


def changed_count(old, new):
    old_lines, new_lines = old.split(b"\n"), new.split(b"\n")
    return sum(1 for a, b in zip(old_lines, new_lines) if a != b) + abs(len(old_lines) - len(new_lines))


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1] != "--check"):
        sys.exit("usage: make_reference_vectors.py [--check]")
    check = len(argv) == 2
    rng = SplitMix64(SEED)

    lines = handpicked()
    tie_lines, same, different = store_ties()
    offset = len(lines)
    lines += tie_lines
    fifth_lines, fifth_numbers = fifth_decimal_ties()
    fifth_offset = len(lines)
    lines += fifth_lines
    lines += random_ordinary(rng)

    got, data, out = model_answers(lines)

    problems = []
    for a, b in same:
        if got[offset + a] != got[offset + b]:
            problems.append(f"store tie: '{lines[offset + a]}' and '{lines[offset + b]}' should agree")
    for a, b in different:
        if got[offset + a] == got[offset + b]:
            problems.append(f"store tie: '{lines[offset + a]}' and '{lines[offset + b]}' should differ")
    for i, number in enumerate(fifth_numbers):
        answer = got[fifth_offset + i]
        if answer != f"result\tИндуктивность катушки: {number} микрогенри":
            problems.append(f"fifth decimal tie: '{lines[fifth_offset + i]}' gave '{answer}', expected {number}")
    kinds = {
        "result": lambda a: a.startswith("result\t"),
        "invalid": lambda a: a.startswith("invalid\t"),
        "fault Overflow": lambda a: a == "fault\tOverflow",
        "fault InvalidOperation": lambda a: a == "fault\tInvalidOperation",
        "error": lambda a: a.startswith("error\t"),
        "exponent form": lambda a: "E+00" in a,
        "cut at 70": lambda a: a.startswith("result\t") and len(a) - 7 == 70 and not a.endswith("и"),
        "exactly 70": lambda a: a.startswith("result\t") and len(a) - 7 == 70 and a.endswith("и"),
        "zero": lambda a: " 0.00000" in a,
    }
    for name, test in kinds.items():
        if not any(test(a) for a in got):
            problems.append(f"no answer of the kind: {name}")
    if problems:
        sys.exit("\n".join(problems))

    old_input = INPUT_FILE.read_bytes() if INPUT_FILE.exists() else b""
    old_expected = EXPECTED_FILE.read_bytes() if EXPECTED_FILE.exists() else b""
    if check:
        for name, old, new in ((INPUT_FILE.name, old_input, data), (EXPECTED_FILE.name, old_expected, out)):
            if old != new:
                number, was, now = first_difference(old, new)
                sys.exit(
                    f"{name} is not what the model writes: {changed_count(old, new)} lines differ, the first"
                    f" at line {number}:\n  committed: {was!r}\n  model:     {now!r}"
                )
        print(f"{len(lines)} lines: the committed answers are the model's")
        return
    INPUT_FILE.write_bytes(data)
    EXPECTED_FILE.write_bytes(out)
    print(f"{len(lines)} lines: {INPUT_FILE.name}, {EXPECTED_FILE.name}")
    print(f"  input lines changed: {changed_count(old_input, data) if old_input != data else 0}")
    print(f"  answers changed: {changed_count(old_expected, out) if old_expected != out else 0}")
    for name, test in kinds.items():
        print(f"  {name}: {sum(1 for a in got if test(a))}")


if __name__ == "__main__":
    main(sys.argv)
