#!/usr/bin/env python3
"""The manual pages as a reader meets them: every example of lccalc-cli that
a page shows (a "$ " line in a .nf block, with the lines up to the next one
as what it prints, standard error included) prints exactly that, run
through a shell with lccalc-cli on the PATH; and, given man, the pages
format without a warning.

    check_man_pages.py --cli PATH [--man PATH] PAGE...

Exits 0 when all agree, 1 otherwise, naming each difference.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

# The roff escapes the pages' examples use, and what a terminal shows.
ESCAPES = [("\\-", "-"), ("\\(mc", "µ"), ("\\&", ""), ("\\e", "\\")]


def unescape(line):
    out, i = "", 0
    while i < len(line):
        for escape, text in ESCAPES:
            if line.startswith(escape, i):
                out += text
                i += len(escape)
                break
        else:
            out += line[i]
            i += 1
    return out


def examples(page_text):
    """(command, expected output) for each example of the page, in order."""
    found, command, expected, literal = [], None, [], False
    for line in page_text.split("\n"):
        if line.startswith(".nf"):
            literal = True
        elif line.startswith(".fi") or not literal:
            if command is not None:
                found.append((command, expected))
            command, expected, literal = None, [], False
        elif line.startswith("$ "):
            if command is not None:
                found.append((command, expected))
            command, expected = unescape(line[2:]), []
        elif command is not None:
            expected.append(unescape(line))
    return [(c, e) for c, e in found if "lccalc-cli" in c]


def check_examples(cli, pages):
    faults, count = [], 0
    with tempfile.TemporaryDirectory() as bin_dir:
        os.symlink(os.path.abspath(cli), os.path.join(bin_dir, "lccalc-cli"))
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8")
        for page in pages:
            with open(page, encoding="utf-8") as f:
                for command, expected in examples(f.read()):
                    count += 1
                    done = subprocess.run(["sh", "-c", command + " 2>&1"], stdout=subprocess.PIPE, env=env, check=False)
                    got = done.stdout.decode("utf-8", errors="replace").split("\n")
                    if got and got[-1] == "":
                        got.pop()
                    if got != expected:
                        faults.append("%s: $ %s\n  the page: %r\n  printed:  %r" % (os.path.basename(page), command,
                                                                                 expected, got))
    if count == 0:
        faults.append("no example of lccalc-cli found in %s" % ", ".join(pages))
    return faults, count


def check_formatting(man, pages):
    faults = []
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    for page in pages:
        done = subprocess.run([man, "--warnings", "-l", page], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              env=env, check=False)
        if done.returncode != 0 or done.stderr.strip():
            faults.append("%s: man --warnings: %s" % (os.path.basename(page), done.stderr.decode(errors="replace")))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--man", default="")
    parser.add_argument("pages", nargs="+")
    options = parser.parse_args()
    faults, count = check_examples(options.cli, options.pages)
    if options.man:
        faults += check_formatting(options.man, options.pages)
    for fault in faults:
        print(fault)
    print("man pages: %d pages, %d examples run%s; %d faults" % (len(options.pages), count,
                                                                ", formatted by man" if options.man else "",
                                                                len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
