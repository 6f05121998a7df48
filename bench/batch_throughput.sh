#!/usr/bin/env bash
# Lines per second of `lccalc-cli --batch` on 100,000 mixed lines (results,
# invalid input, faults, errors and the longest turns search), best of
# several runs.
#   bench/batch_throughput.sh [path/to/lccalc-cli] [runs]
set -euo pipefail
cli=${1:-build/release/cli/lccalc-cli}
runs=${2:-5}
lines=100000
input=$(mktemp)
trap 'rm -f "$input"' EXIT

mix=(
  $'inductance\t1000\t100'
  $'capacitance\t7100\t10'
  $'frequency\t0.47\t22'
  $'coil-inductance\t28.8\t10\t57.6'
  $'coil-turns\t10\t10\t0.5\t0.5'
  $'frequency\t0\t0'
  $'inductance\t1e39\t1'
  $'inductance\t1.5x\t1'
  $'nonsense\t1'
  $'coil-turns\t1e-8\t1\t0.001\t0'
)
for ((i = 0; i < lines; i++)); do printf '%s\n' "${mix[i % ${#mix[@]}]}"; done >"$input"

best=""
for ((r = 0; r < runs; r++)); do
  start=$(date +%s.%N)
  "$cli" --batch <"$input" >/dev/null
  end=$(date +%s.%N)
  seconds=$(echo "$end - $start" | bc -l)
  if [[ -z "$best" ]] || (($(echo "$seconds < $best" | bc -l))); then best=$seconds; fi
done
printf 'lines: %d, best of %d runs: %.3f s, %.0f lines/s\n' "$lines" "$runs" "$best" "$(echo "$lines / $best" | bc -l)"
