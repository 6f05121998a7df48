#!/usr/bin/env bash
# The MSI's four kinds of install under Wine, one after another in one
# prefix: for every user and for this user alone, each with the feature
# CliOnPath (lccalc-cli on the PATH) off and on. After each install: the
# installed-apps entry's values, lccalc's own registry values in the hive
# of that kind, the machine's and the user's PATH, and whether a new
# console finds lccalc-cli; after each uninstall: both PATHs as before and
# nothing of ours left (files, Start-menu entries, registry keys, the
# entry).
#
#   tests/windows/install_kinds_test.sh WINE MSI VERSION
#
# WINEPREFIX is set by the caller (scripts/windows-test.sh) to a fresh
# prefix. The user's PATH is given a folder of the
# user's own first, which the feature must append to and leave in place.
#
# Under Wine the install folder is Program Files\lccalc and the Start-menu
# entries are in the user's folder for both kinds (Wine applies no per-user
# folders of Windows Installer), and an install is for every user unless
# ALLUSERS is set to something other than 1 or 2: the MSI's default,
# ALLUSERS=2 with MSIINSTALLPERUSER=1, which Windows installs for this user
# alone, Wine installs for every user. So this user's kind is asked for as
# ALLUSERS="" here.
set -uo pipefail
usage="usage: install_kinds_test.sh WINE MSI VERSION"
wine=${1:?$usage} msi=${2:?$usage} version=${3:?$usage}
wineserver=$(dirname "$(readlink -f "$0")")/find_wine.sh
wineserver=$("$wineserver" --server)
failed=0
fail() { echo "FAILED: $*"; failed=1; }
done_wine() { "$wineserver" -w 2>/dev/null || true; }
reg_query() { "$wine" reg query "$@" 2>/dev/null | tr -d '\r'; }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
# A registry value's data: reg_value KEY NAME (empty where there is none).
reg_value() {
  reg_query "$1" /v "$2" | awk -v name="$2" 'tolower($1) == tolower(name) { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
machine_env='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
user_env='HKCU\Environment'
paths() { echo "$(reg_value "$machine_env" Path)|$(reg_value "$user_env" Path)"; }
# Whether a PATH is back as it was: the same, or under Wine the same with
# the ";" that went before our folder left at its end (Wine's removal takes
# the folder alone). Wine's cmd searches no further than such an empty
# entry, so this user's kinds run first, before the machine's PATH has one.
back() { [[ $1 == "$2" || $1 == "$2;" ]]; }
value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$entry"; }  # of the entry
product=$(msiinfo export "$msi" Property | tr -d '\r' | awk '$1 == "ProductCode" { print $2 }')
[[ -n $product ]] || { echo "FAILED: no ProductCode in $msi"; exit 1; }
entry_key() {  # the installed-apps entry's key, in whichever hive holds it
  local hive
  for hive in HKLM HKCU; do
    key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
    has_key "$key" && { echo "$key"; return; }
  done
}
# Everything of ours: files and Start-menu entries named lccalc, lccalc's
# own registry keys, and the installed-apps entry.
ours() {
  find "$WINEPREFIX/drive_c" -iname '*lccalc*'
  local hive
  for hive in HKLM HKCU; do
    has_key "$hive\Software\lccalc" && echo "$hive\Software\lccalc"
  done
  entry_key
}

"$wine" reg add "$user_env" /v Path /t REG_EXPAND_SZ /d 'C:\tools' /f >/dev/null 2>&1
done_wine
left=$(ours)
[[ -z $left ]] || fail "before the installs, already there: $left"
echo "  PATH before (machine|user): $(paths)"
msi_windows=Z:${msi//\//\\}
# Each kind: its name, msiexec's properties, the hive of its registry
# values, and which PATH the feature changes (machine, user or -).
while IFS='|' read -r kind properties hive changes; do
  read -ra props <<<"$properties"
  prior=$(paths)
  "$wine" msiexec /i "$msi_windows" /qn "${props[@]}" || fail "$kind: the MSI did not install"
  done_wine
  key=$(entry_key)
  if [[ -z $key ]]; then
    fail "$kind: no installed-apps entry"
  else
    entry=$(reg_query "$key")
    folder=$(value InstallLocation)
    echo "  $kind: entry ${key%%\\*}\\...\\Uninstall\\$product: DisplayName '$(value DisplayName)'," \
      "DisplayVersion '$(value DisplayVersion)', Publisher '$(value Publisher)', EstimatedSize '$(value EstimatedSize)'," \
      "Size '$(value Size)', InstallLocation '$folder', UninstallString '$(value UninstallString)'"
    [[ $(value DisplayVersion) == "$version" && $(value Publisher) == "The lccalc developers" ]] ||
      fail "$kind: the entry's version or publisher"
    [[ -n $folder && -f $("$wine" winepath -u "${folder}lccalc-cli.exe" 2>/dev/null | tr -d '\r') ]] ||
      fail "$kind: InstallLocation '$folder' does not hold lccalc-cli.exe"
  fi
  own=$(reg_query "$hive\\Software\\lccalc" | awk '/REG_/ { print $1 }' | sort | paste -sd ' ')
  other=HKCU
  [[ $hive == HKCU ]] && other=HKLM
  want_own="MenuEntry"
  [[ $changes == machine ]] && want_own="MachinePath MenuEntry"
  [[ $changes == user ]] && want_own="MenuEntry UserPath"
  [[ $own == "$want_own" ]] || fail "$kind: $hive\\Software\\lccalc holds '$own', not '$want_own'"
  ! has_key "$other\\Software\\lccalc" || fail "$kind: it wrote $other\\Software\\lccalc"
  now=$(paths)
  want=$prior
  [[ $changes == machine ]] && want="${prior%|*};$folder|${prior#*|}"
  [[ $changes == user ]] && want="${prior%|*}|${prior#*|};$folder"
  [[ $now == "$want" ]] || fail "$kind: PATH (machine|user) '$now', not '$want'"
  said=$("$wine" cmd /c lccalc-cli --version 2>&1 | tr -d '\r')
  done_wine
  found=no
  [[ $said == "lccalc-cli $version "* ]] && found=yes
  echo "  $kind: Software\\lccalc in $hive: $own; PATH (machine|user) '$now'; a new cmd finds lccalc-cli: $found"
  if [[ $changes == - ]]; then
    [[ $found == no ]] || fail "$kind: cmd found lccalc-cli without the feature"
  else
    [[ $found == yes ]] || fail "$kind: cmd did not find lccalc-cli: '$said'"
  fi

  "$wine" msiexec /x "$product" /qn "${props[@]}" || fail "$kind: the MSI did not uninstall"
  done_wine
  after=$(paths)
  left=$(ours)
  echo "  $kind, uninstalled: PATH (machine|user) '$after', left: ${left:-nothing}"
  [[ -z $left ]] || fail "$kind: the uninstall left: $left"
  if ! back "${after%|*}" "${prior%|*}" || ! back "${after#*|}" "${prior#*|}"; then
    fail "$kind: after the uninstall PATH (machine|user) is '$after', not '$prior'"
  fi
done <<'EOF'
this user, without the feature|ALLUSERS=""|HKCU|-
this user, with the feature|ALLUSERS="" ADDLOCAL=Complete,CliOnPath|HKCU|user
every user, without the feature|ALLUSERS=1|HKLM|-
every user, with the feature|ALLUSERS=1 ADDLOCAL=ALL|HKLM|machine
EOF
exit $failed
