#!/usr/bin/env bash
# Builds the program and lccalc-cli alone (the run preset: no tests, no
# benchmarks) and starts the program with the arguments given. Installs
# nothing: scripts/setup.sh run installs what the build needs.
#
# The programs land in build/run/ui/lccalc and build/run/cli/lccalc-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset run >/dev/null ||
  { echo "run: configuring failed; scripts/setup.sh run installs what the build needs" >&2; exit 1; }
cmake --build --preset run -j "${LCCALC_JOBS:-$(nproc)}"
exec build/run/ui/lccalc "$@"
