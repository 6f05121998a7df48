#!/usr/bin/python3
"""Figures of the web page, measured in headless Chromium.

    /usr/bin/python3 bench/web/measure.py --site build/wasm/web/site --cli build/release/cli/lccalc-cli

Prints:
  * the gzip-compressed size (level 9) of every file the page loads, opened
    from disk (index.html alone) and served (with what the service worker
    keeps: manifest, icons);
  * the time from navigation to the moment the calculators can be used
    (the page's "lccalc-ready" mark), median of 11 fresh loads from disk;
  * the longest turns search (all 3000 steps) through the page's form
    against the same line through the native lccalc-cli --batch, per
    calculation, and their ratio, from one run of each.
"""

import argparse
import gzip
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import DESKTOP, Browser, page_url  # noqa: E402

# Every step of the search runs: no length from 300 mm down fills.
WORST_TURNS = ["1e-8", "1", "0.001", "0"]
REPEATS = 200

TIME_FORM_JS = """
const [texts, repeats] = arguments;
const form = document.getElementById("form5");
form.querySelectorAll("input").forEach((input, i) => { input.value = texts[i]; });
const start = performance.now();
for (let i = 0; i < repeats; ++i) form.requestSubmit(form.querySelector("button"));
const elapsed = performance.now() - start;
return [elapsed, form.querySelector(".result").textContent];
"""


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), compresslevel=9))


def transfer_sizes(site):
    # A manifest a language; a visitor fetches the one of the page's language.
    manifests = sorted(name for name in os.listdir(site) if name.endswith(".webmanifest"))
    served = ["index.html", manifests[0], "sw.js", "icons/lccalc-192.png", "icons/lccalc-512.png"]
    sizes = {name: (os.path.getsize(os.path.join(site, name)), gzip_size(os.path.join(site, name)))
             for name in served}
    for name, (raw, packed) in sizes.items():
        print("  %-22s %8.1f kB raw %8.1f kB gzip" % (name, raw / 1000, packed / 1000))
    print("opened from disk (index.html only): %.1f kB gzip" % (sizes["index.html"][1] / 1000))
    print("served, all of the above: %.1f kB gzip" % (sum(p for _, p in sizes.values()) / 1000))


def ready_times(browser, site, runs=11):
    times = []
    for _ in range(runs):
        browser.driver.get("about:blank")
        browser.open(page_url(site))
        times.append(browser.driver.execute_script(
            "return performance.getEntriesByName('lccalc-ready')[0].startTime"))
    print("navigation to first calculation possible, %d loads: median %.1f ms (min %.1f, max %.1f)"
          % (runs, statistics.median(times), min(times), max(times)))


def turns_ratio(browser, site, cli):
    browser.open(page_url(site))
    elapsed_ms, page_text = browser.driver.execute_script(TIME_FORM_JS, WORST_TURNS, REPEATS)
    page_each = elapsed_ms / REPEATS

    line = "\t".join(["coil-turns"] + WORST_TURNS) + "\n"
    start = time.perf_counter()
    answer = subprocess.run([cli, "--batch"], input=(line * REPEATS).encode(), capture_output=True, check=True)
    native_each = (time.perf_counter() - start) * 1000 / REPEATS
    native_text = answer.stdout.decode().split("\n")[0].split("\t", 1)[1]
    if native_text != page_text:
        sys.exit("the page and lccalc-cli differ: %r, %r" % (page_text, native_text))
    print("longest turns search (%s), %d times: page %.3f ms, native lccalc-cli %.3f ms each "
          "(process start included); ratio page/native %.2f"
          % (page_text, REPEATS, page_each, native_each, page_each / native_each))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--cli", required=True)
    args = parser.parse_args()
    transfer_sizes(args.site)
    browser = Browser()
    try:
        browser.set_viewport(DESKTOP)
        ready_times(browser, args.site)
        turns_ratio(browser, args.site, args.cli)
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
