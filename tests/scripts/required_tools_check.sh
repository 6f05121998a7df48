#!/usr/bin/env bash
# Every tool that a script requires is brought by the set that the script's
# message names, or by a set before it, or by every minimal Debian system
# (an Essential or required package). A script requires a tool where it
# stops when `command -v TOOL` finds nothing, alone or in a
# `for tool in A B C` loop; its message names the set ("scripts/setup.sh full
# installs it"), or required_tools.txt names the set that runs the script.
# Which package brings a tool: dpkg -S where the tool is installed (the
# table must agree), required_tools.txt where it is not.
#
#   required_tools_check.sh SOURCE_DIR [PACKAGE_LIST [TOOL_TABLE]]
#
# Exit status 0 when every requirement holds, 1 when one does not, 77 on a
# system without dpkg.
set -euo pipefail
source_dir=${1:?usage: required_tools_check.sh SOURCE_DIR [PACKAGE_LIST [TOOL_TABLE]]}
list=${2:-$source_dir/scripts/debian-packages.txt}
table=${3:-$source_dir/tests/scripts/required_tools.txt}
command -v dpkg >/dev/null || { echo "required_tools: no dpkg on this system; nothing checked"; exit 77; }

# "SCRIPT|SET|TOOL" for every requirement; SET is empty where the
# message names none, "?" where it names scripts/setup.sh without a set.
requirements() {
  local script
  while IFS= read -r script; do
    awk -v script="${script#"$source_dir"/}" '
      function named_set(text) {
        if (match(text, /scripts\/setup\.sh [a-z]+ installs/)) {
          text = substr(text, RSTART, RLENGTH); split(text, word, " "); return word[2]
        }
        return text ~ /scripts\/setup\.sh/ ? "?" : ""
      }
      function emit(tools, text,   n, i, t) {
        n = split(tools, t, " ")
        for (i = 1; i <= n; i++) print script "|" named_set(text) "|" t[i]
      }
      # A loop over literal names, up to its "done".
      /^[[:space:]]*for tool in [^$]*; do/ {
        loop = $0; sub(/^[[:space:]]*for tool in /, "", loop); sub(/;[[:space:]]*do.*/, "", loop)
        body = ""; inloop = 1; next
      }
      inloop && /^[[:space:]]*done/ {
        if (body ~ /command -v "\$tool"[^|]*\|\|[[:space:]]*(\\?$|\{|echo)/ || body ~ /command -v "\$tool"[^|]*\|\|[[:space:]]*\n[[:space:]]*\{/) emit(loop, body)
        inloop = 0; next
      }
      inloop { body = body $0 "\n"; next }
      # One literal name that the script cannot do without: the check is
      # followed by a block that ends it, on this line or the next.
      pending != "" { if ($0 ~ /^[[:space:]]*\{/) emit(pending, pending_text $0); pending = ""; next }
      /command -v [A-Za-z0-9+._-]+ [^|]*\|\|/ && !/^[[:space:]]*(if|elif|while)/ {
        line = $0; sub(/.*command -v /, "", line); tool = line; sub(/[[:space:]].*/, "", tool)
        rest = line; sub(/^[^|]*\|\|[[:space:]]*/, "", rest)
        if (rest ~ /^\{/) emit(tool, $0)
        else if (rest == "") { pending = tool; pending_text = $0 }
      }
    ' "$script"
  done < <(find "$source_dir/scripts" "$source_dir/tests" "$source_dir/tools" "$source_dir/bench" "$source_dir/.ci" \
    -type f \( -name '*.sh' -o -path '*/.ci/run' \) 2>/dev/null | sort)
}

# "PACKAGE<TAB>INDEX<TAB>SET": the sets in the list's order, "a | b" under both names.
set_of_package=$(awk '
  /^[[:space:]]*\[[a-z]+\][[:space:]]*$/ { gsub(/[][[:space:]]/, ""); name = $0; index_ += 1; next }
  /^[[:space:]]*(#|$)/ { next }
  name != "" {
    line = $0; sub(/#.*/, "", line); gsub(/[[:space:]]/, "", line)
    n = split(line, choice, "|")
    for (i = 1; i <= n; i++) print choice[i] "\t" index_ "\t" name
  }
' "$list")
set_index() { awk -F'\t' -v set="$1" '$3 == set { print $2; exit }' <<<"$set_of_package"; }

# The package that dpkg says brings a file, trying the path with and without
# /usr (merged /usr) and the file a link points to.
dpkg_package() {
  local path=$1 candidate owner
  for candidate in "$path" "${path#/usr}" "/usr$path" "$(readlink -f "$path")"; do
    owner=$(dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -1) || continue
    [[ -n $owner ]] && { owner=${owner%%: *}; owner=${owner%%,*}; echo "${owner%%:*}"; return 0; }
  done
  return 1
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
checked=0
while IFS='|' read -r script set tool; do
  [[ -n $tool ]] || continue
  table_package=$(awk -v tool="$tool" '$1 == "tool" && $2 == tool { print $3; exit }' "$table")
  [[ $table_package == "-" ]] && continue
  if [[ -z $set ]]; then
    set=$(awk -v script="$script" '$1 == "script" && $2 == script { print $3; exit }' "$table")
    [[ -n $set ]] || { fail "$script requires $tool, and neither its message nor $(basename "$table") names the set that brings it"; continue; }
  fi
  [[ $set != "?" ]] || { fail "$script: the message for $tool names scripts/setup.sh without a set (which installs nothing)"; continue; }
  wanted=$(set_index "$set")
  [[ -n $wanted ]] || { fail "$script names the set '$set' for $tool, and the list has no such set"; continue; }

  package=""
  if path=$(command -v "$tool"); then
    package=$(dpkg_package "$path") || { fail "$script requires $tool: dpkg knows no package for $path"; continue; }
    if [[ -n $table_package && $table_package != "$package" ]]; then
      fail "$(basename "$table") says $tool comes with $table_package; dpkg says $package"
      continue
    fi
  else
    package=$table_package
    [[ -n $package ]] || { fail "$script requires $tool, which is not on this system, and $(basename "$table") names no package for it"; continue; }
  fi
  checked=$((checked + 1))

  row=$(awk -F'\t' -v p="$package" '$1 == p { print; exit }' <<<"$set_of_package")
  if [[ -n $row ]]; then
    IFS=$'\t' read -r _ index in_set <<<"$row"
    ((index <= wanted)) || fail "$script requires $tool (package $package), which the $in_set set brings, not the $set set its message names"
    continue
  fi
  # Not in the list: every minimal Debian system has it only if it is
  # Essential or of priority required.
  status=$(dpkg-query -W -f='${Essential} ${Priority}' "$package" 2>/dev/null || true)
  [[ $status == yes* || $status == *required ]] ||
    fail "$script requires $tool (package $package), which no set up to $set brings, and a minimal Debian system lacks"
done < <(requirements)

((checked > 0)) || fail "found no required tool in the scripts"
((failures == 0)) || exit 1
echo "required_tools: $checked requirements, each brought by its set or by every minimal Debian system"
