#!/usr/bin/env bash
# Runs on an openbox desktop of tests/desktop/with_x11_desktop.sh (see
# screenshots.sh): the program with all five calculation windows and the
# invalid-input box open, with tint2 as the task bar, which should show one
# entry for the program.
#
#   taskbar_screenshot.sh LCCALC OUT_PNG [CODE]
#
# With CODE the program is started with --lang CODE.
set -euo pipefail
lccalc=$1
out=$2
code=${3:-}
lang=()
[[ -z $code ]] || lang=(--lang "$code")
here=$(cd "$(dirname "$0")" && pwd)
desktop=$(cd "$here/../desktop" && pwd)
captions=()
while IFS= read -r caption; do captions+=("$caption"); done < <("$here/window_captions.py" "$code")
tint2 >/dev/null 2>&1 &
panel=$!
"$lccalc" "${lang[@]}" >/dev/null 2>&1 &
program=$!
trap 'kill $program $panel 2>/dev/null || true' EXIT
form1=$("$desktop/find_window.sh" --while-running "$program" "${captions[0]}")
# Out of the way of the calculation windows' designed places.
xdotool windowmove --sync "$form1" 640 40
"$here/open_calc_windows.sh" "$form1" "$code"
# Enter on the last window's button: "0" is not accepted, so the box comes up.
xdotool key Return
"$desktop/find_window.sh" "${captions[6]}" >/dev/null
xdotool mousemove 1000 400
"$desktop/wait_for_still_screen.sh"
import -window root "$out"
echo "$out"
