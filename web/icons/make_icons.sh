#!/usr/bin/env bash
# Renders the program's icon (assets/icon/lccalc.svg) at the sizes a web app
# manifest asks for, with headless Chromium, into this folder. The PNGs are
# committed; run this again only when the icon changes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg=$(cd "$here/../../assets/icon" && pwd)/lccalc.svg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 192 512; do
  printf '<!doctype html><body style="margin:0"><img src="file://%s" width="%s" height="%s" style="display:block">' \
    "$svg" "$size" "$size" > "$tmp/icon.html"
  chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --default-background-color=00000000 \
    --window-size="$size,$size" --screenshot="$here/lccalc-$size.png" "file://$tmp/icon.html" 2>/dev/null
done
