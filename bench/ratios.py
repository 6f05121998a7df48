#!/usr/bin/env python3
"""The speed figures of the arithmetic core, as ratios measured side by side.

    bench/ratios.py [BUILD_DIR] [--runs N] [--lines N]

BUILD_DIR is a release build with the benchmark (default build/release).

1. Each calculator against the same steps in long double
   (bench/hardware_calculators.h), and the worst-case turns search also
   against the search as written (every value stored and loaded): one run of lccalc_bench measures every
   pair, back to back, in CPU time; the ratio software / hardware is taken
   per run, and the median over the runs is reported.
2. lccalc-cli --batch on LC lines (inductance, capacitance and frequency in
   turn, the benchmark's inputs) against the core's own time for those
   calculations: the process's CPU time per line divided by the mean CPU
   time of the three calculations in the benchmark run just before. The
   difference is the reading, splitting and writing.

The machine may be shared: CPU times and per-run ratios keep most of the
noise of other work out, and the median the rest.
"""
import argparse
import json
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import tempfile

PAIRS = [
    "InductanceCalc",
    "CapacitanceCalc",
    "FrequencyCalc",
    "CoilInductanceCalc",
    "CoilTurnsCalc_Typical",
    "CoilTurnsCalc_WorstCase",
    "CoilTurnsCalc_WorstCase_EveryStore",
]
LC_LINES = ["inductance\t1000\t100", "capacitance\t1000\t253.30296", "frequency\t0.47\t22"]
LC_BENCHMARKS = ["InductanceCalc", "CapacitanceCalc", "FrequencyCalc"]


def bench_cpu_times(bench):
    """CPU time per iteration in ns of every calculator benchmark, one run."""
    out = subprocess.run(
        [str(bench), "--benchmark_filter=Calc", "--benchmark_format=json", "--benchmark_min_time=0.3"],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"{b['name']}: {b.get('error_message')}")
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        times[b["name"]] = b["cpu_time"] * scale
    return times


def batch_cpu_seconds(cli, input_path):
    """User + system CPU time of one lccalc-cli --batch run over the file."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(input_path, "rb") as stdin:
        subprocess.run([str(cli), "--batch"], stdin=stdin, stdout=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--lines", type=int, default=1_000_000)
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    bench, cli = build / "bench" / "lccalc_bench", build / "cli" / "lccalc-cli"

    with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as f:
        for i in range(args.lines):
            f.write(LC_LINES[i % len(LC_LINES)] + "\n")
        lines_path = f.name
    try:
        ratios = {name: [] for name in PAIRS}
        batch = []
        for run in range(args.runs):
            t = bench_cpu_times(bench)
            for name in PAIRS:
                ratios[name].append(t["BM_Software_" + name] / t["BM_Hardware_" + name])
            core_ns = statistics.mean(t["BM_Software_" + n] for n in LC_BENCHMARKS)
            per_line_ns = batch_cpu_seconds(cli, lines_path) * 1e9 / args.lines
            batch.append((per_line_ns / core_ns, per_line_ns, core_ns))
            print(f"run {run + 1}: " + ", ".join(f"{n} {ratios[n][-1]:.2f}" for n in PAIRS) +
                  f"; batch {per_line_ns:.0f} ns/line against {core_ns:.0f} ns, {batch[-1][0]:.2f}", flush=True)
    finally:
        os.unlink(lines_path)

    print(f"median of {args.runs} runs, software / long double, CPU time:")
    for name in PAIRS:
        print(f"  {name:36} {statistics.median(ratios[name]):.2f}  (runs: " +
              " ".join(f"{r:.2f}" for r in ratios[name]) + ")")
    median_batch = statistics.median(r for r, _, _ in batch)
    lines_per_second = 1e9 / statistics.median(p for _, p, _ in batch)
    print(f"  lccalc-cli --batch per LC line / the core's calculation: {median_batch:.2f} "
          f"({lines_per_second / 1e6:.2f} million lines a second, {args.lines} lines)")


if __name__ == "__main__":
    main()
