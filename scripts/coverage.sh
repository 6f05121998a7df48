#!/usr/bin/env bash
# Line and branch coverage of core/, cli/ and ui/ by the tests ctest runs.
# Builds the "coverage" preset (GCC --coverage, no optimisation) in
# build/coverage, clears the counters of earlier runs, runs ctest, then writes
# with gcovr:
#   build/coverage/report/index.html   the report, line by line and branch by branch
#   build/coverage/summary.json        the figures of every file
# and prints one summary line, then the same figures for each folder.
#
# Branches are counted as gcovr sees them without the edges an exception
# takes (every call that may throw has one) and without those GCC marks as
# unreachable. It sets no threshold: the figures are for reading.
#
# LCCALC_JOBS sets the parallel jobs (default: nproc). A failing test fails the
# script, after the report is written.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v gcovr >/dev/null || { echo "coverage: gcovr is missing (scripts/setup.sh full installs it)" >&2; exit 1; }

jobs=${LCCALC_JOBS:-$(nproc)}
build=build/coverage

echo "=== coverage: configure and build"
cmake --preset coverage >/dev/null
cmake --build --preset coverage -j "$jobs"
find "$build" -name '*.gcda' -delete

echo "=== coverage: test"
status=0
ctest --preset coverage -j "$jobs" || status=$?

echo "=== coverage: report"
mkdir -p "$build/report"
# Only the coverage build is searched for counters: a search from the root
# would wander into other builds (and through a Wine prefix's z: into /).
gcovr --root . --object-directory "$build" -j "$jobs" \
  --filter 'core/' --filter 'cli/' --filter 'ui/' \
  --exclude-directories "$build/CMakeFiles/[0-9.]+" \
  --exclude-throw-branches --exclude-unreachable-branches \
  --html-details "$build/report/index.html" --json-summary "$build/summary.json" "$build" >/dev/null

python3 - "$build/summary.json" <<'EOF'
import json, sys

summary = json.load(open(sys.argv[1]))

def figures(files):
    counts = [sum(f[key] for f in files) for key in ("line_covered", "line_total", "branch_covered", "branch_total")]
    lc, lt, bc, bt = counts
    percent = lambda covered, total: 100.0 * covered / total if total else 100.0
    return f"lines {percent(lc, lt):.1f}% ({lc}/{lt}), branches {percent(bc, bt):.1f}% ({bc}/{bt})"

files = summary["files"]
print(f"coverage: {figures(files)}")
for folder in ("core/", "cli/", "ui/"):
    print(f"  {folder:5} {figures([f for f in files if f['filename'].startswith(folder)])}")
EOF
echo "coverage: report in $build/report/index.html"
exit $status
