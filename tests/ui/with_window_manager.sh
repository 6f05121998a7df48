#!/usr/bin/env bash
# Runs a command on a display of its own with a real window manager: a fresh
# Xvfb and openbox, which keeps the desktop's window list (_NET_CLIENT_LIST)
# and the window states (_NET_WM_STATE) that a task bar reads. Qt is told to
# use X11.
#
#   tests/ui/with_window_manager.sh COMMAND [ARG...]
#
# Needs Xvfb, openbox and xprop.
set -euo pipefail
(($# > 0)) || { echo "usage: with_window_manager.sh COMMAND [ARG...]" >&2; exit 64; }
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "with_window_manager: $tool is not installed" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it down. -noreset: by default
# the server resets when its last client leaves, and a connection made during
# the reset (say, the window manager's, right after a readiness probe) fails.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
answers() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null; }
for _ in $(seq 100); do
  number=$(head -1 "$scratch/display" 2>/dev/null || true)
  [[ $number =~ ^[0-9]+$ ]] && DISPLAY=:$number answers >/dev/null && break
  sleep 0.1
done
[[ $number =~ ^[0-9]+$ ]] && DISPLAY=:$number answers >/dev/null ||
  { echo "with_window_manager: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$number

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
# The window manager is ready once it has announced itself on the root window.
for _ in $(seq 100); do
  answers | grep -q 'window id' && break
  sleep 0.1
done
answers | grep -q 'window id' ||
  { echo "with_window_manager: openbox did not start on $DISPLAY" >&2; cat "$scratch/openbox.log" "$scratch/xvfb.log" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
