#!/usr/bin/env python3
"""The README's claims that could drift from the build:

  - the browsers it names as the first that run the web page are those the
    page itself names to a browser too old for it (web/build_page.py's
    BROWSERS, the first versions that know 'wasm-unsafe-eval' and
    WebAssembly's exception handling);
  - every version it shows (the Debian package's file name, --version's
    line) is the project's version, VERSION;
  - it gives no figure that changes with each build or release: no number
    of build steps, no number of packages.

    check_readme.py --version VERSION README
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from build_page import BROWSERS  # noqa: E402 (found through the path set just above)


def faults_of(text, version):
    faults = []
    flat = " ".join(text.split())
    named = re.findall(r"It runs in (.+?) or later", flat)
    if named != [BROWSERS]:
        faults.append("the web page's browsers: the README names %r, the page %r" % (named, BROWSERS))
    for shown in re.findall(r"lccalc_([0-9][^_]*)_amd64\.deb", text) + re.findall(r"lccalc ([0-9][0-9.]*) \(commit", text):
        if shown != version:
            faults.append("the README shows version %s; the project's is %s" % (shown, version))
    for figure in re.findall(r"\b\d+ (?:build )?steps\b|\b\d+(?: to \d+)? packages\b", flat):
        faults.append("a figure that changes with the build: %r" % figure)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("readme")
    options = parser.parse_args()
    with open(options.readme, encoding="utf-8") as f:
        faults = faults_of(f.read(), options.version)
    for fault in faults:
        print(fault)
    print("README: %d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
