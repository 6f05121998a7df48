#!/usr/bin/env bash
# Takes the main window and the inductance window at several display scales
# (QT_SCALE_FACTOR) on an X desktop with twm for the title bars
# (tests/desktop/with_x11_desktop.sh), one run of the program per scale. Not
# a CTest: the pictures are for people to look at, and for comparing two
# builds pixel by pixel (at scale 1 they must not differ).
#
#   tests/ui/scale_screenshots.sh LCCALC OUT_DIR [SCALE...]
#
# Writes OUT_DIR/main-SCALE.png and OUT_DIR/form2-SCALE.png (the windows with
# their frames); the scales default to 1 1.5 2.
# Needs what with_x11_desktop.sh needs with twm, xdotool and ImageMagick
# (import, convert).
set -euo pipefail
desktop=$(cd "$(dirname "$0")/../desktop" && pwd)
if [[ -z ${LCCALC_X11_DESKTOP:-} ]]; then
  exec "$desktop/with_x11_desktop.sh" --wm twm --screen 1600x1200x24 "$0" "$@"
fi
lccalc=${1:?usage: scale_screenshots.sh LCCALC OUT_DIR [SCALE...]}
out=${2:?usage: scale_screenshots.sh LCCALC OUT_DIR [SCALE...]}
shift 2
scales=("$@")
((${#scales[@]})) || scales=(1 1.5 2)
[[ -x $lccalc ]] || { echo "scale_screenshots: no $lccalc" >&2; exit 1; }
for scale in "${scales[@]}"; do
  [[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "scale_screenshots: not a scale: $scale" >&2; exit 64; }
done
mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

shot_frame() {  # shot_frame WINDOW FILE: twm's frame around the window, from the screen
  local frame
  frame=$(xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}')
  read -r fx fy fw fh < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  import -window root "$scratch/screen.png"
  convert "$scratch/screen.png" -crop "${fw}x${fh}+${fx}+${fy}" +repage "$2"
  echo "$2"
}

for scale in "${scales[@]}"; do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$lccalc" >"$scratch/lccalc.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  form1=$("$desktop/find_window.sh" --while-running "$pid" '/Tarvimesk/ Расчет контуров')
  xdotool mousemove 1590 1190
  "$desktop/wait_for_still_screen.sh"
  shot_frame "$form1" "$out/main-$scale.png"

  # SpeedButton1 ("Индуктивность") opens the inductance window; its centre
  # is at (9 + 9 + 64, 9 + 9 + 15) logical pixels of the client area.
  read -r x y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  xdotool mousemove "$(awk -v x="$x" -v s="$scale" 'BEGIN {printf "%d", x + 82 * s}')" \
    "$(awk -v y="$y" -v s="$scale" 'BEGIN {printf "%d", y + 33 * s}')" click 1
  xdotool mousemove 1590 1190
  form2=$("$desktop/find_window.sh" --while-running "$pid" 'Расчет индуктивности')
  "$desktop/wait_for_still_screen.sh"
  shot_frame "$form2" "$out/form2-$scale.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
