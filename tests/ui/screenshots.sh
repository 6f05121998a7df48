#!/usr/bin/env bash
# Takes the screenshots of the program on an X desktop with twm for the title
# bars: the main window, the tooltip over SpeedButton1 and all five
# calculation windows open together; then, under openbox with tint2 as the
# task bar, everything open at once with the program's one entry below. Not
# a CTest: the pictures are for people to look at.
#
#   tests/ui/screenshots.sh [--lang CODE] BUILD_DIR [OUT_DIR]
#
# With --lang CODE the program is started with --lang CODE and its windows
# are found by that language's captions (window_captions.py).
#
# Needs what tests/desktop/with_x11_desktop.sh needs with twm and openbox,
# tint2, xdotool and ImageMagick (import, convert).
set -euo pipefail
desktop=$(cd "$(dirname "$0")/../desktop" && pwd)
if [[ -z ${LCCALC_X11_DESKTOP:-} ]]; then
  exec "$desktop/with_x11_desktop.sh" --wm twm "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
code=
if [[ ${1-} == --lang ]]; then
  code=${2:?usage: screenshots.sh [--lang CODE] BUILD_DIR [OUT_DIR]}
  shift 2
fi
lang=()
[[ -z $code ]] || lang=(--lang "$code")
main_caption=$("$here/window_captions.py" "$code" | sed -n 1p)
build=${1:?usage: screenshots.sh [--lang CODE] BUILD_DIR [OUT_DIR]}
out=${2:-$build/screenshots}
lccalc=$build/ui/lccalc
[[ -x $lccalc ]] || { echo "screenshots: no $lccalc" >&2; exit 1; }
mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

shot() {  # shot NAME: the whole screen, once it has stopped changing
  # ImageMagick's import reads what the screen shows; xwd -root showed
  # override-redirect windows such as the tooltip as black rectangles here,
  # though Xvfb's own frame buffer had them painted.
  local file=$out/$1.png
  "$desktop/wait_for_still_screen.sh"
  import -window root "$file"
  echo "$file"
}

"$lccalc" "${lang[@]}" >"$scratch/lccalc.log" 2>&1 &
pids+=($!)
form1=$("$desktop/find_window.sh" --while-running "${pids[-1]}" "$main_caption") ||
  { cat "$scratch/lccalc.log" >&2; exit 1; }
xdotool mousemove 1000 750
# The client area's top left corner on the screen, and the frame around it.
read -r X Y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
frame=$(xwininfo -children -id "$form1" | awk '/Parent window id:/ {print $4}')  # twm's frame
read -r FX FY FW FH < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
shot screen >/dev/null
convert "$out/screen.png" -crop "${FW}x${FH}+${FX}+${FY}" +repage "$out/main-window.png"
rm "$out/screen.png"
echo "$out/main-window.png"

# The tooltip: rest the pointer over SpeedButton1 (client 9 + 9 + 42, 9 + 9 + 17)
# until the program shows its tooltip window.
tooltip_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class '^lccalc$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}
xdotool mousemove $((X + 60)) $((Y + 35))
for _ in $(seq 100); do tooltip_shown && break; sleep 0.1; done
tooltip_shown || { echo "screenshots: no tooltip over SpeedButton1" >&2; exit 1; }
shot tooltip-speedbutton1

# All five calculation windows.
xdotool mousemove 1000 750
"$here/open_calc_windows.sh" "$form1" "$code"
xdotool mousemove 1000 750
shot all-calc-windows

"$desktop/with_x11_desktop.sh" "$here/taskbar_screenshot.sh" "$lccalc" "$out/taskbar.png" "$code"
