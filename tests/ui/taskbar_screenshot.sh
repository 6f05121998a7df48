#!/usr/bin/env bash
# Runs inside with_window_manager.sh (see screenshots.sh): the program with
# all five calculation windows and the invalid-input box open, under openbox
# with tint2 as the task bar, which should show one entry for the program.
#
#   taskbar_screenshot.sh LCCALC OUT_PNG
set -euo pipefail
lccalc=$1
out=$2
tint2 >/dev/null 2>&1 &
panel=$!
"$lccalc" >/dev/null 2>&1 &
program=$!
trap 'kill $program $panel 2>/dev/null || true' EXIT
form1=
for _ in $(seq 100); do
  form1=$(xdotool search --name '^/Tarvimesk/ Расчет контуров$' 2>/dev/null | head -1) && [[ -n $form1 ]] && break
  sleep 0.1
done
[[ -n $form1 ]] || { echo "taskbar_screenshot: the main window did not appear" >&2; exit 1; }
# Out of the way of the calculation windows' designed places.
xdotool windowmove "$form1" 640 40
sleep 0.5
read -r X Y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
for y in 35 71 107 143 179; do
  xdotool mousemove $((X + 60)) $((Y + y)) click 1
  sleep 0.6
done
# Enter on the last window's button: "0" is not accepted, so the box comes up.
xdotool key Return
sleep 0.8
xdotool mousemove 1000 400
sleep 0.3
import -window root "$out"
echo "$out"
