#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are not
# installed yet, after naming each one and what it is for. Runs apt-get as
# root, through sudo when started by a user. Asks for nothing when all are
# installed.
#
#   scripts/setup.sh           install what is missing
#   scripts/setup.sh --check   only name what is missing (exit 1 if anything is)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

check_only=0
case "${1:-}" in
  "") ;;
  --check) check_only=1 ;;
  *) echo "usage: scripts/setup.sh [--check]" >&2; exit 64 ;;
esac

# "package<TAB>reason" for every package of the list.
listed=$(sed -E '/^[[:space:]]*(#|$)/d; s/^[[:space:]]*([^[:space:]#]+)[[:space:]]*(#[[:space:]]*)?/\1\t/' \
  "$here/debian-packages.txt")
wanted=0
missing=()
reasons=()
while IFS=$'\t' read -r package reason; do
  wanted=$((wanted + 1))
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
    reasons+=("$(printf '  %-28s %s' "$package" "${reason:-}")")
  fi
done <<<"$listed"

# npm: the web page's tests install axe-core with it. Debian's package only
# where no npm is on the PATH: a Node.js from another source brings its own
# npm, and its nodejs package conflicts with Debian's npm.
wanted=$((wanted + 1))
if ! command -v npm >/dev/null; then
  missing+=(npm)
  reasons+=("$(printf '  %-28s %s' npm "the web page's tests (axe-core); no npm is on the PATH")")
fi

if ((${#missing[@]} == 0)); then
  echo "setup: all $wanted packages are installed"
  exit 0
fi

echo "setup: ${#missing[@]} of $wanted packages are missing:"
printf '%s\n' "${reasons[@]}"
if ((check_only)); then
  echo "setup: scripts/setup.sh installs them"
  exit 1
fi

echo "setup: installing them with apt-get"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "setup: run as root, or install sudo" >&2; exit 1; }
  as_root=(sudo)
  echo "setup: not root, so apt-get runs through sudo (it may ask for your password)"
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
