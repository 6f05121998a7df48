#!/usr/bin/env bash
# tests/scripts/required_tools_check.sh: the project's scripts against its
# package list, that list without git (which the Debian root stage needs),
# and small made-up trees for the other ways a requirement can fail.
#
#   required_tools_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: required_tools_test.sh SOURCE_DIR}
check=$source_dir/tests/scripts/required_tools_check.sh
command -v dpkg >/dev/null || { echo "required_tools_test: no dpkg on this system"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect STATUS TEXT CHECK-ARGUMENTS...: the check's status, and TEXT in its output.
expect() {
  local want_status=$1 want_text=$2 status=0 output
  shift 2
  output=$("$check" "$@" 2>&1) || status=$?
  if [[ $status != "$want_status" ]] || ! grep -qF -- "$want_text" <<<"$output"; then
    echo "FAIL: required_tools_check.sh $*: status $status, wanted $want_status with '$want_text'"
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  fi
}

expect 0 "requirements, each brought" "$source_dir"
grep -v '^git[[:space:]]' "$source_dir/scripts/debian-packages.txt" >"$scratch/without-git.txt"
expect 1 "scripts/debian-root-test.sh requires git (package git)" "$source_dir" "$scratch/without-git.txt"

# A made-up tree: one script that requires TOOL with MESSAGE, a list with
# made-up-tool in the full set, and a table that places made-up-tool there.
mkdir -p "$scratch/tree/scripts"
cat >"$scratch/list.txt" <<'LIST'
#   [run]   run
#   [full]  all
[run]
cmake            # the build
[full]
made-up-tool     # the cross builds
LIST
# tool | message | table line | status | text in the output
while IFS='|' read -r tool message table_line want_status want_text; do
  printf 'for tool in %s; do\n  command -v "$tool" >/dev/null || { echo "%s" >&2; exit 1; }\ndone\n' \
    "$tool" "$message" >"$scratch/tree/scripts/needs.sh"
  echo "$table_line" >"$scratch/table.txt"
  expect "$want_status" "$want_text" "$scratch/tree" "$scratch/list.txt" "$scratch/table.txt"
done <<'CASES'
made-up-tool|x is missing (scripts/setup.sh full installs it)|tool made-up-tool made-up-tool|0|1 requirements
made-up-tool|x is missing (scripts/setup.sh run installs it)|tool made-up-tool made-up-tool|1|which the full set brings, not the run set
made-up-tool|x is missing (scripts/setup.sh installs it)|tool made-up-tool made-up-tool|1|names scripts/setup.sh without a set
made-up-tool|x is missing|tool made-up-tool made-up-tool|1|neither its message nor table.txt names the set
made-up-tool|x is missing (scripts/setup.sh test installs it)|tool made-up-tool made-up-tool|1|the list has no such set
made-up-tool|x is missing (scripts/setup.sh full installs it)||1|names no package for it
tar|x is missing (scripts/setup.sh run installs it)||0|1 requirements
cmake|x is missing (scripts/setup.sh run installs it)|tool cmake cmake-other|1|dpkg says cmake
CASES

((failures == 0)) || exit 1
echo "required_tools_test: every case as wanted"
