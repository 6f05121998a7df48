#!/usr/bin/env bash
# Whether two builds of lccalc.exe show the same windows under Wine, to the
# pixel: a size change (Qt's options, the fonts cut to their scripts, the
# link) must leave what the program draws as it was.
#
#   bench/size/same_windows.sh BEFORE.exe AFTER.exe OUT_DIR
#
# Each program is driven by tests/windows/drive_wine.py in a fresh prefix
# on a desktop of its own: the main window with the five calculation windows
# in Russian and in English and the coil figures in German at 96 dpi, and
# the Russian windows at 192 dpi. The shots go to OUT_DIR/before and
# OUT_DIR/after, and each pair is compared (ImageMagick's compare, the count
# of differing pixels); the status is 1 where any pixel differs.
set -euo pipefail
usage="usage: same_windows.sh BEFORE.exe AFTER.exe OUT_DIR"
before=${1:?$usage} after=${2:?$usage} out=${3:?$usage}
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
wine=$(tests/windows/find_wine.sh) wineserver=$(tests/windows/find_wine.sh --server) ||
  { echo "same_windows: Wine is missing" >&2; exit 1; }
# The C locale makes Wine's display language en-US, as in scripts/windows-test.sh.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$out"
mkdir -p "$out"

shoot() {  # shoot NAME EXE
  local shots=$out/$1 exe
  exe=$(realpath "$2")
  mkdir -p "$shots"
  # shellcheck disable=SC2016  # the inner shells expand these
  tests/desktop/with_x11_desktop.sh bash -c '
    set -e
    tests/windows/wine_prefix.sh "$1/prefix" && export WINEPREFIX="$1/prefix"
    for lang in ru en; do python3 tests/windows/drive_wine.py --lang $lang --shots "$1" calculators "$2" "$3"; done
    python3 tests/windows/drive_wine.py --lang de --shots "$1" coil-figures "$2" "$3"
    "$4" -k' - "$shots" "$wine" "$exe" "$wineserver"
  # shellcheck disable=SC2016
  tests/desktop/with_x11_desktop.sh --screen 2048x1536x24 bash -c '
    set -e
    tests/windows/wine_prefix.sh "$1/prefix-192" 192 && export WINEPREFIX="$1/prefix-192"
    python3 tests/windows/drive_wine.py --lang ru --scale 2 --shots "$1" calculators "$2" "$3"
    "$4" -k' - "$shots" "$wine" "$exe" "$wineserver"
  rm -rf "$shots/prefix" "$shots/prefix-192"
}
shoot before "$before"
shoot after "$after"

status=0
for shot in "$out"/before/*.png; do
  name=$(basename "$shot")
  differing=$(compare -metric AE "$shot" "$out/after/$name" "$out/diff-$name" 2>&1 >/dev/null) || true
  echo "$name: $differing pixels differ"
  [[ $differing == 0 ]] || status=1
done
exit $status
