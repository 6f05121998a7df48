#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in each
# configuration: release and sanitizers (AddressSanitizer + UBSan) and debug
# with GCC, and release with Clang. Window tests use Qt's offscreen platform;
# the task bar test starts its own Xvfb and window manager, so no display is
# needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

presets=(${LCCALC_TEST_PRESETS:-release sanitize debug clang-release})
jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done

# Coverage-guided fuzzing of the number text, the stores, the calculators and
# the batch lines, about a minute a target.
scripts/fuzz.sh --ci

# The same digits on other machines: AArch64 under qemu, Windows under Wine
# (LCCALC_CROSS_SKIP="aarch64 mingw" leaves them out).
scripts/cross-test.sh

# The Debian package, made from the release build.
if [[ " ${presets[*]} " == *" release "* ]]; then
  scripts/package-test.sh
fi
echo "=== all tests passed in: ${presets[*]}"
