#!/usr/bin/env bash
# SCRIPT --help prints the comment at the top of SCRIPT as its usage: all of
# it, down to the last line, and none of the code that follows it.
#
#   help_text_test.sh SCRIPT
set -euo pipefail
script=${1:?usage: help_text_test.sh SCRIPT}

status=0
help=$("$script" --help 2>&1) || status=$?
fail() { echo "help_text_test: $*"; echo "--- $script --help printed:"; echo "$help"; exit 1; }
((status == 64)) || fail "exit status $status, not 64"

# The header's last comment line, and the first line of code after it.
last_comment=$(awk 'NR > 1 && !/^#/ { exit } NR > 1 { line = $0 } END { sub(/^# ?/, "", line); print line }' "$script")
first_code=$(awk 'NR > 1 && !/^#/ && NF { print; exit }' "$script")
[[ -n $last_comment && -n $first_code ]] || fail "found no header comment followed by code"

[[ $(tail -1 <<<"$help") == "$last_comment" ]] || fail "does not end with the header's last line: '$last_comment'"
! grep -qF -- "$first_code" <<<"$help" || fail "shows code: '$first_code'"
grep -q '^#' <<<"$help" && fail "shows the comment marks"
echo "help_text_test: $script --help shows its whole header and no code"
