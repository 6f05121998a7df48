#!/usr/bin/env bash
# Runs on an openbox desktop of tests/desktop/with_x11_desktop.sh (see
# screenshots.sh): the program with all five calculation windows and the
# invalid-input box open, with tint2 as the task bar, which should show one
# entry for the program.
#
#   taskbar_screenshot.sh LCCALC OUT_PNG
set -euo pipefail
lccalc=$1
out=$2
desktop=$(cd "$(dirname "$0")/../desktop" && pwd)
tint2 >/dev/null 2>&1 &
panel=$!
"$lccalc" >/dev/null 2>&1 &
program=$!
trap 'kill $program $panel 2>/dev/null || true' EXIT
form1=$("$desktop/find_window.sh" --while-running "$program" '/Tarvimesk/ Расчет контуров')
# Out of the way of the calculation windows' designed places.
xdotool windowmove --sync "$form1" 640 40
"$(dirname "$0")/open_calc_windows.sh" "$form1"
# Enter on the last window's button: "0" is not accepted, so the box comes up.
xdotool key Return
"$desktop/find_window.sh" 'Расчеты контуров' >/dev/null
xdotool mousemove 1000 400
"$desktop/wait_for_still_screen.sh"
import -window root "$out"
echo "$out"
