#!/usr/bin/env bash
# Installs what building and running the program needs (and nothing the
# tests need), builds the program and lccalc-cli alone, and starts the
# program with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake --preset run >/dev/null
cmake --build --preset run -j "${LCCALC_JOBS:-$(nproc)}"
exec build/run/ui/lccalc "$@"
