#!/usr/bin/env bash
# SCRIPT --help prints the comment at the top of SCRIPT as its usage, on
# standard output, and exits with status 0: all of the comment, from its
# first line, and none of the code that follows it. An unknown option exits
# with status 64 and the same usage on standard error.
#
#   help_text_test.sh SCRIPT
set -euo pipefail
script=${1:?usage: help_text_test.sh SCRIPT}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
"$script" --help >"$scratch/out" 2>"$scratch/err" || status=$?
help=$(cat "$scratch/out")
fail() { echo "help_text_test: $*"; echo "--- $script --help printed:"; echo "$help"; cat "$scratch/err"; exit 1; }
((status == 0)) || fail "exit status $status, not 0"
[[ ! -s $scratch/err ]] || fail "wrote to standard error"

# The header without its comment marks, and the first line of code after it.
header=$(awk 'NR == 1 { next } !/^#/ { exit } { sub(/^# ?/, ""); print }' "$script")
first_code=$(awk 'NR > 1 && !/^#/ && NF { print; exit }' "$script")
[[ $(wc -l <<<"$header") -gt 1 && -n $first_code ]] || fail "found no header comment followed by code"

[[ $(head -n "$(wc -l <<<"$header")" <<<"$help") == "$header" ]] || fail "does not begin with the whole header"
! grep -qF -- "$first_code" <<<"$help" || fail "shows code: '$first_code'"
! grep -q '^#' <<<"$help" || fail "shows the comment marks"

status=0
"$script" --no-such-option >"$scratch/out" 2>"$scratch/err" || status=$?
((status == 64)) || fail "an unknown option: exit status $status, not 64"
[[ ! -s $scratch/out ]] || fail "an unknown option: wrote to standard output"
grep -qF -- "$(head -1 <<<"$header")" "$scratch/err" || fail "an unknown option: no usage on standard error"
echo "help_text_test: $script --help shows its whole header and no code, with status 0; an unknown option, status 64"
