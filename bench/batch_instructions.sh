#!/usr/bin/env bash
# Instructions per LC line of `lccalc-cli --batch`, counted by callgrind:
# 100,000 lines (inductance, capacitance and frequency in turn, the
# benchmark's inputs) less an empty input, so that the start-up is not
# counted. With a turns line instead (the 3000-step search), the search's
# count per line.
#   bench/batch_instructions.sh [path/to/lccalc-cli] [--lang CODE] [--values] [--search]
set -euo pipefail
cli=build/release/cli/lccalc-cli
if [[ $# -gt 0 && $1 != -* ]]; then cli=$1; shift; fi
options=()
search=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --lang) options+=(--lang "$2"); shift 2 ;;
    --values) options+=(--values); shift ;;
    --search) search=1; shift ;;
    *) echo "batch_instructions: unknown option '$1'" >&2; exit 64 ;;
  esac
done
command -v valgrind >/dev/null || { echo "batch_instructions: valgrind is missing (scripts/setup.sh test installs it)" >&2; exit 1; }
lines=100000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ((search)); then
  lines=2000
  mix=($'coil-turns\t1e-8\t1\t0.001\t0')
else
  mix=($'inductance\t1000\t100' $'capacitance\t1000\t253.30296' $'frequency\t0.47\t22')
fi
for ((i = 0; i < lines; i++)); do printf '%s\n' "${mix[i % ${#mix[@]}]}"; done >"$work/lines.tsv"
: >"$work/empty.tsv"

# The total instruction count of one run over the file.
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$cli" "${options[@]}" --batch <"$1" >/dev/null 2>"$work/log"
  awk '/^summary:/ { print $2 }' "$work/out"
}
full=$(count "$work/lines.tsv")
empty=$(count "$work/empty.tsv")
echo "$(( (full - empty) / lines )) instructions a line ($lines lines: $full, empty input: $empty)"
