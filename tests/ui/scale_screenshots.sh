#!/usr/bin/env bash
# Takes the main window and each of the five calculation windows at several
# display scales (QT_SCALE_FACTOR) on an X desktop with twm for the title
# bars (tests/desktop/with_x11_desktop.sh), one run of the program per
# scale. Not a CTest: the pictures are for people to look at, and for
# comparing two builds pixel by pixel (at scale 1 they must not differ).
#
#   tests/ui/scale_screenshots.sh [--lang CODE] LCCALC OUT_DIR [SCALE...]
#
# Writes OUT_DIR/main-SCALE.png and OUT_DIR/formN-SCALE.png, N from 2 to 6
# (the windows with their frames, each calculation window shown alone); the
# scales default to 1 1.5 2. With --lang CODE the program is started with
# --lang CODE and its windows are found by that language's captions
# (languages/language_texts.py); without it, as a user starts it, in Russian.
# Needs what with_x11_desktop.sh needs with twm, xdotool, wmctrl, python3 and
# ImageMagick (import, convert).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
desktop=$(cd "$here/../desktop" && pwd)
if [[ -z ${LCCALC_X11_DESKTOP:-} ]]; then
  exec "$desktop/with_x11_desktop.sh" --wm twm --screen 1600x1200x24 "$0" "$@"
fi
usage="usage: scale_screenshots.sh [--lang CODE] LCCALC OUT_DIR [SCALE...]"
lang=()
if [[ ${1-} == --lang ]]; then
  lang=(--lang "${2:?$usage}")
  shift 2
fi
lccalc=${1:?$usage}
out=${2:?$usage}
shift 2
scales=("$@")
((${#scales[@]})) || scales=(1 1.5 2)
[[ -x $lccalc ]] || { echo "scale_screenshots: no $lccalc" >&2; exit 1; }
for scale in "${scales[@]}"; do
  [[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "scale_screenshots: not a scale: $scale" >&2; exit 64; }
done
# The main window's caption, then the five windows' in the speed buttons' order.
captions=()
while IFS= read -r caption; do captions+=("$caption"); done < <(
  "$here/window_captions.py" "${lang[1]:-}")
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
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$lccalc" "${lang[@]}" >"$scratch/lccalc.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  form1=$("$desktop/find_window.sh" --while-running "$pid" "${captions[0]}") || { cat "$scratch/lccalc.log" >&2; exit 1; }
  xdotool mousemove 1590 1190
  "$desktop/wait_for_still_screen.sh"
  shot_frame "$form1" "$out/main-$scale.png"

  # SpeedButton1 to SpeedButton5 open the five windows; the first's centre
  # is at (9 + 9 + 64, 9 + 9 + 15) logical pixels of the client area, and
  # they are 36 px apart. Each window is closed again before the next
  # opens, so that none covers another.
  read -r x y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  for i in 0 1 2 3 4; do
    xdotool mousemove "$(awk -v x="$x" -v s="$scale" 'BEGIN {printf "%d", x + 82 * s}')" \
      "$(awk -v y="$y" -v s="$scale" -v i="$i" 'BEGIN {printf "%d", y + (33 + 36 * i) * s}')" click 1
    xdotool mousemove 1590 1190
    window=$("$desktop/find_window.sh" --while-running "$pid" "${captions[i + 1]}")
    "$desktop/wait_for_still_screen.sh"
    shot_frame "$window" "$out/form$((i + 2))-$scale.png"
    wmctrl -i -c "$window"
    for _ in $(seq 100); do "$desktop/find_window.sh" --timeout 0 "${captions[i + 1]}" >/dev/null 2>&1 || break; sleep 0.1; done
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
