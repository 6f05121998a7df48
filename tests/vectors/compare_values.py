#!/usr/bin/env python3
"""lccalc-cli --batch --values against the exact model (model_calculators.py),
in every language of languages/: each answer line must be the same line
without --values, and for a result that line followed by the model's bare
values (the stored result as the text shows it, its unit's symbol, and for
coil-turns the winding length the search settled on and "lower-bound" or
"found"); a line that gives no result gets no columns. The values come from
the model's own parse, store and search, never from the program's text.
Prints the counts and exits 0 when every line agrees, 1 otherwise (naming
the first lines that differ).

    compare_values.py --cli PATH --input TSV [--emulator 'qemu-aarch64|-L|/usr/...']
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "languages"))
sys.path.insert(0, os.path.join(HERE, "..", "model"))
import language_texts  # noqa: E402
from model_calculators import values  # noqa: E402


def batch(command, options, data):
    out = subprocess.run(command + options + ["--batch"], input=data, capture_output=True, check=True).stdout
    return out.decode("utf-8", "surrogateescape").split("\n")[:-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--input", required=True)
    parser.add_argument("--emulator", default="", help="a command to run the program through, '|'-separated")
    options = parser.parse_args()
    command = [part for part in options.emulator.split("|") if part] + [options.cli]
    with open(options.input, "rb") as f:
        data = f.read()
    # Lines as the program splits them: at LF, the last one perhaps without.
    lines = data.decode("utf-8", "surrogateescape").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    expected_columns = [values(line, first=(i == 0)) for i, line in enumerate(lines)]
    results = sum(columns is not None for columns in expected_columns)
    turns = sum(columns is not None and len(columns) == 4 for columns in expected_columns)
    failures = 0
    for code in language_texts.codes():
        plain = batch(command, ["--lang", code], data)
        with_values = batch(command, ["--lang", code, "--values"], data)
        if len(plain) != len(lines) or len(with_values) != len(lines):
            print(f"{code}: {len(lines)} lines in, {len(plain)} and {len(with_values)} answers out")
            failures += 1
            continue
        for number, (line, answer, got, columns) in enumerate(zip(lines, plain, with_values, expected_columns), 1):
            wanted = answer if columns is None else "\t".join([answer] + columns)
            if got != wanted:
                failures += 1
                if failures <= 10:
                    print(f"{code} line {number}: {line!r}\n  got:    {got!r}\n  wanted: {wanted!r}")
    codes = " ".join(language_texts.codes())
    print(f"--values: {len(lines)} lines, {results} results ({turns} coil-turns) in each of {codes}: "
          f"{failures} lines differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
