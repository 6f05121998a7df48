#!/usr/bin/env python3
"""Shows that the model comparison catches real faults: plants each fault of
PLANTED_FAULTS in a copy of the source tree, builds lccalc-cli there, and
requires the comparison with the exact model to fail, naming the first line
that differs.

    tests/vectors/planted_faults.py [--seed N] [--lines N] [--keep]

The copy is first built and compared as it is, which must agree; then each
fault is planted alone by replacing its anchor text, rebuilt and compared,
and the file is put back. An anchor that is not found exactly once stops the
script with an error, so a changed source can never let it pass unchecked:
after a change to one of the files below, adjust the anchor in the table.
The lines compared are the reference vectors' inputs followed by random and
boundary-weighted lines from a fixed seed.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from compare_with_model import differences, draw_lines, model_answers, program_answers, reference_lines, report

SOURCE = pathlib.Path(__file__).resolve().parents[2]

# The planted faults: (name, file, anchor, replacement). Each anchor is one
# short piece of one line, found exactly once in its file.
PLANTED_FAULTS = (
    (
        "a store that rounds ties to even in place of away from zero",
        "core/arithmetic/real6.cpp",
        "std::uint64_t kept = significand + kFirstDropped;",
        "std::uint64_t kept = significand + ((significand & kDroppedMask) == kFirstDropped &&"
        " (significand & (kDroppedMask + 1)) == 0 ? 0 : kFirstDropped);",
    ),
    (
        "a turns search that stops one step early (the step before the one that fills its length)",
        "core/calculators/coil.cpp",
        "if (AtLeast(filled[i], lengths[i])) return i;",
        "if (i + 1 < n && AtLeast(filled[i + 1], lengths[i + 1])) return i;"
        " if (AtLeast(filled[i], lengths[i])) return i;",
    ),
    (
        "a format that drops the fifth decimal's carry (a 9 rounded up becomes 0, the digit before stays)",
        "core/number_text/format_fixed.cpp",
        "digit = '0';",
        "digit = '0'; break;",
    ),
)

DEFAULT_SEED = 0x5EED
DEFAULT_LINES = 4000


def copy_tree(destination):
    ignore = shutil.ignore_patterns(".git", "build", ".cache", "__pycache__")
    shutil.copytree(SOURCE, destination, ignore=ignore, symlinks=True)


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def configure(tree, build):
    run(
        [
            "cmake", "-S", str(tree), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DLCCALC_BUILD_TESTS=OFF", "-DLCCALC_BUILD_BENCHMARKS=OFF", "-DLCCALC_BUILD_UI=OFF",
            "-DLCCALC_PACKAGING=OFF",
        ],
        stdout=subprocess.DEVNULL,
    )


def build_cli(build, jobs):
    run(["cmake", "--build", str(build), "--target", "lccalc-cli", "-j", str(jobs)], stdout=subprocess.DEVNULL)
    return str(build / "cli" / "lccalc-cli")


def plant(tree, relative, anchor, replacement):
    """Replaces the anchor in the file; returns the original text."""
    path = tree / relative
    original = path.read_text(encoding="utf-8")
    count = original.count(anchor)
    if count != 1:
        sys.exit(f"planted faults: the anchor {anchor!r} occurs {count} times in {relative}, not once; "
                 "update PLANTED_FAULTS in tests/vectors/planted_faults.py to the current source")
    path.write_text(original.replace(anchor, replacement), encoding="utf-8")
    return original


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=lambda s: int(s, 0), default=DEFAULT_SEED)
    parser.add_argument("--lines", type=int, default=DEFAULT_LINES)
    parser.add_argument("--keep", action="store_true", help="keep the copy of the tree")
    args = parser.parse_args()
    jobs = int(os.environ.get("LCCALC_JOBS", os.cpu_count() or 1))
    began = time.monotonic()

    lines = reference_lines() + draw_lines(args.seed, args.lines)
    model = model_answers(lines, jobs)
    print(f"planted faults: {len(lines)} lines (the reference vectors and {args.lines} drawn with seed {args.seed})")

    work = pathlib.Path(tempfile.mkdtemp(prefix="lccalc-planted-"))
    tree, build = work / "src", work / "build"
    failures = []
    try:
        copy_tree(tree)
        configure(tree, build)
        unchanged = program_answers(build_cli(build, jobs), lines)
        diffs = differences(lines, model, unchanged)
        if diffs:
            report(lines, model, unchanged, diffs, args.seed)
            sys.exit("planted faults: the unchanged copy does not agree with the model")
        print("  unchanged copy: all answers agree")
        for name, relative, anchor, replacement in PLANTED_FAULTS:
            original = plant(tree, relative, anchor, replacement)
            try:
                program = program_answers(build_cli(build, jobs), lines)
            finally:
                (tree / relative).write_text(original, encoding="utf-8")
            diffs = differences(lines, model, program)
            if not diffs:
                failures.append(name)
                print(f"  NOT CAUGHT: {name}")
                continue
            i = diffs[0]
            print(f"  caught: {name}\n    {len(diffs)} answers differ; first differing line {i + 1}: {lines[i]!r}"
                  f"\n      model:   {model[i]}\n      program: {program[i] if i < len(program) else '<none>'}")
    finally:
        if args.keep:
            print(f"  the copy is kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"planted faults: {len(PLANTED_FAULTS) - len(failures)} of {len(PLANTED_FAULTS)} caught in "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
