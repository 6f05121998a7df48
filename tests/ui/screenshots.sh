#!/usr/bin/env bash
# Takes the screenshots of the program under Xvfb with twm for the title
# bars: the main window, the tooltip over SpeedButton1 and all five
# calculation windows open together; then, under openbox with tint2 as the
# task bar, everything open at once with the program's one entry below. Not
# a CTest: the pictures are for people to look at.
#
#   tests/ui/screenshots.sh BUILD_DIR [OUT_DIR]
#
# Needs Xvfb, twm, openbox, tint2, xdotool, xwininfo, xprop and ImageMagick
# (import, convert).
set -euo pipefail
build=${1:?usage: screenshots.sh BUILD_DIR [OUT_DIR]}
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

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

twm -f "$(dirname "$0")/twmrc" >"$scratch/twm.log" 2>&1 &
pids+=($!)
sleep 0.5

shot() {  # shot NAME: the whole screen
  # ImageMagick's import reads what the screen shows; xwd -root showed
  # override-redirect windows such as the tooltip as black rectangles here,
  # though Xvfb's own frame buffer had them painted.
  local file=$out/$1.png
  import -window root "$file"
  echo "$file"
}

"$lccalc" >"$scratch/lccalc.log" 2>&1 &
pids+=($!)
form1=
for _ in $(seq 100); do
  form1=$(xdotool search --name '^/Tarvimesk/ Расчет контуров$' 2>/dev/null | head -1) && [[ -n $form1 ]] && break
  sleep 0.1
done
[[ -n $form1 ]] || { echo "screenshots: the main window did not appear" >&2; cat "$scratch/lccalc.log" >&2; exit 1; }
sleep 0.5
xdotool mousemove 1000 750
sleep 0.3
# The client area's top left corner on the screen, and the frame around it.
read -r X Y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
frame=$(xwininfo -children -id "$form1" | awk '/Parent window id:/ {print $4}')  # twm's frame
read -r FX FY FW FH < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
shot screen >/dev/null
convert "$out/screen.png" -crop "${FW}x${FH}+${FX}+${FY}" +repage "$out/main-window.png"
rm "$out/screen.png"
echo "$out/main-window.png"

# The tooltip: rest the pointer over SpeedButton1 (client 9 + 9 + 42, 9 + 9 + 17).
xdotool mousemove $((X + 60)) $((Y + 35))
sleep 1
shot tooltip-speedbutton1

# All five calculation windows: one click on each calculation button.
xdotool mousemove 1000 750
sleep 0.2
for y in 35 71 107 143 179; do
  xdotool mousemove $((X + 60)) $((Y + y)) click 1
  sleep 0.6
done
xdotool mousemove 1000 750
sleep 0.5
shot all-calc-windows

"$(dirname "$0")/with_window_manager.sh" "$(dirname "$0")/taskbar_screenshot.sh" "$lccalc" "$out/taskbar.png"
