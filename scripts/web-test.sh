#!/usr/bin/env bash
# The web page: builds the wasm preset (Debian's emscripten) and runs its
# tests in headless Chromium (Debian's chromium, chromium-driver and
# python3-selenium). Installs nothing but the locked npm packages of
# tests/web (axe-core). Needs no display; runs as root.
#
#   scripts/web-test.sh                 build and test
#   LCCALC_WEB_SCREENSHOTS=docs/screenshots scripts/web-test.sh
#                                       also writes the page's screenshots
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in em++ chromium chromedriver npm; do
  command -v "$tool" >/dev/null || { echo "web-test: $tool is missing (scripts/setup.sh full installs it)" >&2; exit 1; }
done

echo "=== wasm: configure and build"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "${LCCALC_JOBS:-$(nproc)}"

echo "=== wasm: the page in headless Chromium"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
if [[ -n "${LCCALC_WEB_SCREENSHOTS:-}" ]]; then
  LCCALC_WEB_SCREENSHOTS=$(cd "$LCCALC_WEB_SCREENSHOTS" && pwd)
  export LCCALC_WEB_SCREENSHOTS
fi
# Debian's selenium belongs to Debian's interpreter, whatever python3 is first
# on the PATH.
/usr/bin/python3 tests/web/web_test.py build/wasm/web/site
