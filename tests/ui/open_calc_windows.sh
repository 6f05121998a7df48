#!/usr/bin/env bash
# For the screenshot scripts: opens the five calculation windows, one click
# on each speed button of the main window (their designed places), each
# window waited for by its caption in the program's language (CODE, "en";
# Russian without one; window_captions.py).
#
#   tests/ui/open_calc_windows.sh MAIN_WINDOW_ID [CODE]
set -euo pipefail
form1=${1:?usage: open_calc_windows.sh MAIN_WINDOW_ID [CODE]}
here=$(cd "$(dirname "$0")" && pwd)
# The client area's top left corner on the screen.
read -r X Y < <(xwininfo -id "$form1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
captions=()
while IFS= read -r caption; do captions+=("$caption"); done < <("$here/window_captions.py" "${2:-}" | sed -n 2,6p)
# The speed buttons are 36 px apart in Panel1; a point inside the first is
# at (9 + 9 + 42, 9 + 9 + 17) of the client area.
for i in "${!captions[@]}"; do
  xdotool mousemove $((X + 60)) $((Y + 35 + 36 * i)) click 1
  "$here/../desktop/find_window.sh" "${captions[i]}" >/dev/null
done
