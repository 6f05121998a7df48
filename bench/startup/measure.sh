#!/usr/bin/env bash
# Start-up of lccalc against a minimal Qt program with one window, on an X
# desktop of its own (tests/desktop/with_x11_desktop.sh: Xvfb and openbox):
# the time from the start of the process to its window first exposed, and the
# resident memory (VmRSS) one second later. Each program is run RUNS times
# (default 15) in turn; the medians and their ratio are printed.
#
#   bench/startup/measure.sh BUILD_DIR [RUNS]
#
# Both programs report the moment their window is exposed on standard error
# when LCCALC_REPORT_SHOWN is set (ui/program.h, minimal_qt.cpp). Needs what
# with_x11_desktop.sh needs, and bc.
set -euo pipefail
if [[ -z ${LCCALC_X11_DESKTOP:-} ]]; then
  exec "$(dirname "$0")/../../tests/desktop/with_x11_desktop.sh" "$0" "$@"
fi
build=${1:?usage: measure.sh BUILD_DIR [RUNS]}
runs=${2:-15}
lccalc=$build/ui/lccalc
minimal=$build/bench/startup/minimal_qt
for program in "$lccalc" "$minimal"; do
  [[ -x $program ]] || { echo "measure: no $program (build the lccalc and minimal_qt targets)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: prints "<milliseconds to shown> <VmRSS in kB>".
run_once() {
  local program=$1 log=$scratch/run.log start pid shown_ns rss
  : >"$log"
  start=$(date +%s%N)
  LCCALC_REPORT_SHOWN=1 "$program" 2>"$log" &
  pid=$!
  for _ in $(seq 200); do grep -q ': shown ' "$log" && break; sleep 0.025; done
  shown_ns=$(awk '/: shown / {print $3; exit}' "$log")
  sleep 1
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [[ -n $shown_ns ]] || { echo "measure: $program reported no window" >&2; cat "$log" >&2; exit 1; }
  echo "$(( (shown_ns - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$scratch/lccalc" && : >"$scratch/minimal"
for _ in $(seq "$runs"); do
  run_once "$lccalc" >>"$scratch/lccalc"
  run_once "$minimal" >>"$scratch/minimal"
done

report() {  # report NAME FILE
  local ms rss
  ms=$(cut -d' ' -f1 "$2" | median)
  rss=$(cut -d' ' -f2 "$2" | median)
  printf '%-10s shown after %6s ms   RSS %7s kB   (median of %s runs)\n' "$1" "$ms" "$rss" "$runs"
  echo "$ms $rss" >"$scratch/$1.median"
}
report lccalc "$scratch/lccalc"
report minimal "$scratch/minimal"
read -r lms lrss <"$scratch/lccalc.median"
read -r mms mrss <"$scratch/minimal.median"
echo "ratio lccalc / minimal: time $(echo "scale=2; $lms / $mms" | bc), RSS $(echo "scale=2; $lrss / $mrss" | bc)"
