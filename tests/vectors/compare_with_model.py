#!/usr/bin/env python3
"""Draws a batch of random and boundary-weighted calculator lines from a
seed, has lccalc-cli --batch answer them, and compares every answer with the
exact model's (model_calculators.py).

    tests/vectors/compare_with_model.py --cli build/release/cli/lccalc-cli
        [--seed N] [--lines N] [--jobs N] [--with-reference-vectors]

The seed is printed first; --seed N (or LCCALC_MODEL_SEED=N) draws the same
lines again. Exit 0 when all answers agree, 1 on a difference, naming the
first differing line with its input, the model's answer and the program's.

Every answer is compared exactly, the reasons of invalid and error lines
too: the model finds which field is refused and why, and words it as the
command line does. With an odd seed the first line has a UTF-8 byte-order
mark before it, which the answer must not see.
"""
import argparse
import multiprocessing
import os
import pathlib
import secrets
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
# The exact model and the number texts the lines are drawn from (tests/model).
sys.path.insert(0, str(HERE.parent / "model"))
from model_calculators import answer  # noqa: E402 (found through the path set just above)
from vector_texts import SplitMix64, exact_decimal, line, number_text  # noqa: E402

# Texts at the edges of the syntax, of the Real6 range and of the extended
# range.
EDGE_TEXTS = (
    "", " ", "0", "-0", "+0", "00", "0.0", ".0", "E5", "e-3", ".e5", "-E5", "5.", ".", "+", "-", "5 ", " 5",
    "  7.25", "5.e2", ".5", "-.5", "1,5", "1e", "1e+", "1e-", "--1", "+-1", "1..2", "1e2e3", "1e2.5", "0x10",
    "inf", "nan", "1 000", "\t5", "5x", "12.5x", "-7a", "1e39x", "1e38", "1e39", "-1e39", "1e-40", "-1e-40",
    "1.7014118346e38", "1.70141183461e38", "1.7014118347e38", "1.701411834604692317e38", "2.9387358771e-39",
    "2.938735877e-39", "2.9387358770557187e-39", "2.93873587705571876e-39", "2.9e-39", "1e4932", "1.2e4932",
    "1e4933", "1e5119", "1e5120", "1e-4950", "1e-5119", "1e-5120", "0e99999999999", "1e99999999999",
    "1e-99999999999", "9" * 25, "0." + "0" * 30 + "1", "1" + "0" * 40 + "x", "пять", "1е5",
    # mantissas whose digits alone reach the end of the extended range
    "1" + "0" * 4931, "1" + "0" * 4932, "1" + "0" * 4932 + "e-4940", "0" * 5000 + "1",
)


def tie_text(rng):
    """An odd 41-bit integer times a power of two: exactly half-way between
    two neighbouring Real6 values, written as an exact decimal."""
    k = (1 << 40) | (rng.next() & ((1 << 40) - 1)) | 1
    text = exact_decimal(k, rng.between(-60, 40))
    if rng.below(3) == 0 and "." not in text:
        # the same number with its last zeros moved into an exponent
        stripped = text.rstrip("0")
        text = stripped + "e" + str(len(text) - len(stripped))
    return text


def binary_fraction_text(rng):
    """j / 2^s for small s: results and inputs that are exact in binary, many
    of them half-way at the fifth decimal."""
    return exact_decimal(rng.between(1, 1 << 20), -rng.between(0, 12))


def long_mantissa_text(rng):
    """More digits than 2^64 holds: the mantissa's digits round in extended."""
    count = rng.between(19, 45)
    digits = str(rng.between(1, 9)) + "".join(str(rng.below(10)) for _ in range(count - 1))
    point = rng.between(0, count)
    text = digits[:point] + "." + digits[point:] if point < count else digits
    return text + ("e" + str(rng.between(-60, 20)) if rng.below(2) else "")


def malformed_text(rng, good):
    """A well-formed text broken in one place."""
    breakers = (" ", ",", ".", "x", "e", "+", "-", "\u00a0", "ж", "\udcff", "\u200b", '"', "\x7f")
    at = rng.between(0, len(good))
    return good[:at] + rng.pick(breakers) + good[at:]


def field_text(rng, low_exp, high_exp):
    """One field: mostly an ordinary number of the calculator's range, else a
    number from anywhere, a Real6 tie, an exact binary fraction, a long
    mantissa, an edge text, a malformed or a negative number."""
    roll = rng.below(100)
    if roll < 55:
        return number_text(rng, low_exp, high_exp)
    if roll < 67:
        return number_text(rng, -45, 45, most_digits=20)
    if roll < 74:
        return tie_text(rng)
    if roll < 79:
        return binary_fraction_text(rng)
    if roll < 84:
        return long_mantissa_text(rng)
    if roll < 91:
        return rng.pick(EDGE_TEXTS)
    if roll < 96:
        return malformed_text(rng, number_text(rng, low_exp, high_exp))
    return "-" + number_text(rng, low_exp, high_exp)


def fifth_decimal_tie_line(rng):
    """coil-inductance with l = 0.56 D and N = 2^s: L = N^2 D / 1000, exactly
    a multiple of 1/64 for D = 15.625 j."""
    j = rng.between(1, 1 << 24)
    s = rng.between(-3, 3)
    return line("coil-inductance", exact_decimal(70 * j, -3), exact_decimal(125 * j, -3), exact_decimal(1, s))


def coil_turns_line(rng):
    roll = rng.below(10)
    if roll < 6:  # ordinary coils: searches of a few hundred to 3000 steps
        wire = number_text(rng, -2, 0, most_digits=4)
        pitch = rng.pick(("0", wire, number_text(rng, -2, 0, most_digits=4), "-" + wire))
        fields = (number_text(rng, -1, 3), number_text(rng, 0, 2), wire, pitch)
    elif roll < 8:  # extreme and boundary inputs: early stops, faults, 3000 steps
        fields = tuple(field_text(rng, -10, 10) for _ in range(4))
    else:  # tiny inductances and pitches: the search runs to its end
        fields = (number_text(rng, -12, -6), number_text(rng, -8, 1), number_text(rng, -8, -3), "0")
    return line("coil-turns", *fields)


# Each calculator with the decimal exponents of its ordinary inputs.
RANGES = {
    "inductance": ((-1, 5), (0, 5)),
    "capacitance": ((-1, 5), (-2, 4)),
    "frequency": ((-3, 3), (-2, 4)),
    "coil-inductance": ((0, 2), (0, 2), (0, 2)),
}


def broken_line(rng):
    """A line that is not a calculator line."""
    name = rng.pick(tuple(RANGES) + ("coil-turns",))
    return rng.pick(
        (
            name,
            name + "\t1",
            name + "\t1\t2\t3\t4\t5",
            name.upper() + "\t1\t2",
            "",
            "x\t1\t2",
            " " + name + "\t1\t2",
            " " + name.upper() + " \t1\t2",
            name + " 1 2",
            "\t1\t2",
            name + "\udcc3\t1\t2",
            name * 3 + "\t1\t2",
            name + "\t1\r",
        )
    )


def draw_lines(seed, count):
    rng = SplitMix64(seed)
    lines = []
    for _ in range(count):
        roll = rng.below(1000)
        if roll < 5:
            lines.append(broken_line(rng))
        elif roll < 35:
            lines.append(fifth_decimal_tie_line(rng))
        elif roll < 135:
            lines.append(coil_turns_line(rng))
        else:
            name = rng.pick(tuple(RANGES))
            lines.append(line(name, *(field_text(rng, lo, hi) for lo, hi in RANGES[name])))
    return lines


def model_answers(lines, jobs):
    if not lines:
        return []
    first = answer(lines[0], first=True)
    if jobs <= 1:
        return [first] + [answer(l) for l in lines[1:]]
    with multiprocessing.Pool(jobs) as pool:
        return [first] + pool.map(answer, lines[1:], chunksize=200)


def program_answers(cli, lines):
    data = b"".join(l.encode("utf-8", "surrogateescape") + b"\n" for l in lines)
    out = subprocess.run([cli, "--batch"], input=data, stdout=subprocess.PIPE, check=True).stdout
    got = out.decode("utf-8", "surrogateescape").split("\n")
    if got[-1] != "":
        got.append("")
    return got[:-1]


def differences(lines, model, program):
    """The 0-based indices of the lines whose answers differ."""
    found = [i for i, (m, p) in enumerate(zip(model, program)) if m != p]
    if len(program) != len(lines):
        found.append(min(len(program), len(lines)))
    return found


def reference_lines():
    data = (HERE / "reference_vectors.tsv").read_bytes().decode("utf-8", "surrogateescape")
    return data.split("\n")[:-1]


def report(lines, model, program, diffs, seed):
    print(f"MODEL COMPARISON FAILED: {len(diffs)} of {len(lines)} answers differ (seed {seed})")
    for n, i in enumerate(diffs[:5]):
        heading = "first differing line" if n == 0 else "differing line"
        got = program[i] if i < len(program) else "<no answer>"
        want = model[i] if i < len(model) else "<no line>"
        shown = lines[i] if i < len(lines) else "<end>"
        print(f"{heading} {i + 1}: {shown!r}\n  model:   {want}\n  program: {got}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True, help="the lccalc-cli to test")
    parser.add_argument("--seed", type=lambda s: int(s, 0), default=None)
    parser.add_argument("--lines", type=int, default=100000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--with-reference-vectors", action="store_true", help="put the reference inputs first")
    args = parser.parse_args()
    seed = args.seed
    if seed is None and os.environ.get("LCCALC_MODEL_SEED"):
        seed = int(os.environ["LCCALC_MODEL_SEED"], 0)
    if seed is None:
        seed = secrets.randbits(32)
    print(f"model comparison: seed {seed}, {args.lines} random lines (repeat with --seed {seed} or LCCALC_MODEL_SEED={seed})")
    sys.stdout.flush()

    began = time.monotonic()
    lines = (reference_lines() if args.with_reference_vectors else []) + draw_lines(seed, args.lines)
    if seed & 1 and lines:
        lines[0] = "\ufeff" + lines[0]
    program = program_answers(args.cli, lines)
    program_time = time.monotonic() - began
    model = model_answers(lines, args.jobs)
    model_time = time.monotonic() - began - program_time
    diffs = differences(lines, model, program)
    if diffs:
        report(lines, model, program, diffs, seed)
        return 1
    kinds = {}
    for a in model:
        kind = a.split("\t", 1)[0]
        if a.startswith("fault\t"):
            kind = a
        kinds[kind] = kinds.get(kind, 0) + 1
    summary = ", ".join(f"{k.replace(chr(9), ' ')} {v}" for k, v in sorted(kinds.items()))
    print(f"model comparison: {len(lines)} answers agree ({summary})")
    print(f"  time: program {program_time:.1f} s, model {model_time:.1f} s on {args.jobs} processes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
