#!/usr/bin/env bash
# Builds lccalc for Windows and tests it under Wine, as scripts/test.sh
# --full does:
#
#   scripts/windows-test.sh
#
#  1. cmake --workflow --preset windows: Qt for Windows from Debian's source
#     (built once into the cache, scripts/build-qt-windows.sh), lccalc.exe,
#     lccalc-cli.exe, the MSI and the zip; the programs import only
#     Windows's own DLLs, and lccalc.exe is a GUI program;
#  2. the window tests built for Windows (Qt Test), the ones labelled wine
#     run under Wine on its own display (ctest -L wine): the results'
#     digits, both boxes, the coil figures' window, Qt's own words from
#     the translations the build carries, and the fit of every language's texts at 100 % to
#     200 %, with the faces the Windows build carries;
#  3. in a fresh Wine prefix: an older MSI installed, then this one over it
#     (an upgrade in place: one installed entry, the new files, the install
#     folder once on the PATH with the feature CliOnPath), silently;
#     the installed lccalc-cli.exe answers the reference vectors; the
#     installed lccalc.exe driven as a user (tests/windows/drive_wine.py) in
#     Russian and with --lang en at 96 dpi, and in Russian at 192 dpi, with
#     screenshots, and its coil figures opened from the coil-inductance
#     window in German; each way out ends it with exit status 0; both programs'
#     texts in a console of code page 437 and 866, and lccalc.exe's
#     --version and --help in a box when it has no console
#     (tests/windows/console_test.sh);
#  4. the zip unpacked into a read-only folder: lccalc.exe runs from there
#     and the folder is unchanged;
#  5. the MSI uninstalled silently: nothing of ours is left in Program
#     Files, the Start menu or the installed-apps list, and the PATH is as
#     before; then in a fresh prefix the four kinds of install, for every
#     user and for this user alone, with and without lccalc-cli on the
#     PATH, each installed and uninstalled (tests/windows/install_kinds_test.sh).
#
# The screenshots go to build/windows-test/shots (docs/screenshots/ keeps a
# set). Prints each step's time.
#
# Environment:
#   LCCALC_JOBS   parallel jobs of the builds (default: nproc)
#
# Needs the windows set of scripts/debian-packages.txt (scripts/setup.sh
# windows installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine takes Windows's display language from the locale it runs in, and the
# program follows it where no --lang is given: the C locale makes it en-US
# whatever the machine is set to, so that each run below is the same.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
root=$(pwd)
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump wixl msibuild Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "windows-test: $tool is missing (scripts/setup.sh windows installs it)" >&2; exit 1; }
done
wine=$(tests/windows/find_wine.sh) wineserver=$(tests/windows/find_wine.sh --server) ||
  { echo "windows-test: wine64 is missing (scripts/setup.sh windows installs it)" >&2; exit 1; }
jobs=${LCCALC_JOBS:-$(nproc)}
build=$root/build/windows
tests_build=$root/build/windows-tests
work=$root/build/windows-test
began=$(date +%s)
step_began=$began
step() {
  local now
  now=$(date +%s)
  echo "--- ($((now - step_began)) s) $*"
  step_began=$now
}

# The rest runs on an X desktop of its own.
if [[ -z ${LCCALC_X11_DESKTOP:-} ]]; then
  step "build: cmake --workflow --preset windows"
  mkdir -p "$root/build"  # a fresh clone has none yet
  LCCALC_JOBS=$jobs cmake --workflow --preset windows >"$root/build/windows-workflow.log" 2>&1 ||
    { tail -40 "$root/build/windows-workflow.log"; exit 1; }
  grep -E '^build-qt-windows:' "$root/build/windows-workflow.log" || true
  step "build: the window tests for Windows"
  cmake -S "$root" -B "$tests_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DLCCALC_BUILD_BENCHMARKS=OFF -DLCCALC_PACKAGING=OFF >"$tests_build.log" 2>&1 ||
    { tail -30 "$tests_build.log"; exit 1; }
  cmake --build "$tests_build" -j "$jobs" --target lccalc_wine_tests >>"$tests_build.log" 2>&1 ||
    { tail -30 "$tests_build.log"; exit 1; }
  step "the programs"
  exec env LCCALC_WINDOWS_BEGAN="$began" tests/desktop/with_x11_desktop.sh "$0"
fi
began=${LCCALC_WINDOWS_BEGAN:-$began}

failed=0
fail() { echo "FAILED: $*"; failed=1; }

version=$(sed -nE 's/^project\(lccalc VERSION ([0-9.]+) .*/\1/p' CMakeLists.txt)
gui=$build/lccalc.exe cli=$build/cli/lccalc-cli.exe
msi=$build/lccalc-$version-windows-x86_64.msi zip=$build/lccalc-$version-windows-x86_64.zip
for file in "$gui" "$cli" "$msi" "$zip"; do
  printf '  %-40s %9d bytes\n' "${file#"$root"/}" "$(stat -c %s "$file")"
done
# Windows's own DLLs only: the system's, its C runtime and its API sets.
imports=$(x86_64-w64-mingw32-objdump -p "$gui" | sed -n 's/^\tDLL Name: //p' | sort -f | paste -sd ' ')
echo "  lccalc.exe imports: $imports"
for dll in $imports; do
  case ${dll,,} in
    advapi32.dll | authz.dll | comdlg32.dll | d3d11.dll | d3d9.dll | dwmapi.dll | dwrite.dll | dxgi.dll | gdi32.dll | \
      imm32.dll | kernel32.dll | msvcrt.dll | netapi32.dll | ole32.dll | oleaut32.dll | shcore.dll | shell32.dll | \
      shlwapi.dll | user32.dll | userenv.dll | uxtheme.dll | version.dll | winmm.dll | ws2_32.dll | wtsapi32.dll | \
      api-ms-win-*.dll) ;;
    *) fail "lccalc.exe imports $dll, which Windows does not bring" ;;
  esac
done
[[ $(x86_64-w64-mingw32-objdump -p "$gui") == *"(Windows GUI)"* ]] || fail "lccalc.exe is not a GUI program (it would open a console)"
[[ $(x86_64-w64-mingw32-objdump -p "$cli") == *"(Windows CUI)"* ]] || fail "lccalc-cli.exe is not a console program"
# No standard streams in either program: nothing of ours writes through
# them, and in a static program a stream, or the initialiser <iostream>
# leaves in each file that includes it, links libstdc++'s streams and all
# of its locale facets (0.8 MB a program). A library's header can bring it
# back unseen; Qt's own two uses are taken out by toolchains/qt-patches.
stream_users=$(find "$build" \( -name 'liblccalc*.a' -o -path '*/CMakeFiles/lccalc.dir/*.obj' \
  -o -path '*/CMakeFiles/lccalc-cli.dir/*.obj' \) -not -path '*/tests/*' -not -path '*/bench/*' -print0 |
  xargs -0 x86_64-w64-mingw32-nm -A -u -C |
  sed -nE 's/^([^ ]+): +U (std::ios_base::Init::Init\(\)|std::locale::locale\(\))$/\1 \2/p')
[[ -z $stream_users ]] || fail "the programs' own code uses the standard streams: $stream_users"

# Fresh prefixes (tests/windows/wine_prefix.sh), no Mono or Gecko, and no
# menu entries or icons written into this user's desktop.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
new_prefix() {  # new_prefix DIR [DPI]
  tests/windows/wine_prefix.sh "$@"
  export WINEPREFIX=$1
}
wine_server_done() { "$wineserver" -k 2>/dev/null || true; "$wineserver" -w 2>/dev/null || true; }

rm -rf "$work"
mkdir -p "$work/shots"

step "the window tests under Wine"
new_prefix "$work/tests-prefix"
# The tests labelled wine (tests/ui/CMakeLists.txt), one after another on
# this desktop: each Qt Test report goes to a file (under Wine it reaches no
# pipe), from which its totals are shown.
rm -f "$tests_build"/tests/ui/tst_*.txt
if ! (cd "$tests_build" && ctest -L wine --timeout 300 >"$work/wine-tests.log" 2>&1); then
  fail "the Qt tests under Wine (ctest -L wine)"
  grep -E 'Failed|Not Run|\*\*\*' "$work/wine-tests.log" | head -20
  grep -h -E -A3 '^FAIL' "$tests_build"/tests/ui/tst_*.txt | head -30
fi
for report in "$tests_build"/tests/ui/tst_*.txt; do
  echo "  $(basename "$report" .txt): $(grep -E '^Totals:' "$report")"
done
grep -E 'tests passed' "$work/wine-tests.log" | sed 's/^/  /'
wine_server_done

step "install an older MSI, then this one over it"
new_prefix "$work/prefix"
program_files=$WINEPREFIX/drive_c/Program\ Files/lccalc
# The older version's lccalc.exe is another file (lccalc-cli.exe under that
# name), so that the upgrade must replace it to pass the comparison below.
older=$work/lccalc-0.0.1.msi
(cd "$build/packaging/windows/stage" &&
  wixl -a x64 -D Version=0.0.1 -D Gui=lccalc/lccalc-cli.exe -D Cli=lccalc/lccalc-cli.exe \
    -D License=lccalc/LICENSE.txt -D Icon=lccalc.ico -I . -o "$older" "$root/packaging/windows/lccalc.wxs")
cmake -DMSIBUILD="$(command -v msibuild)" -DMSI="$older" -P packaging/windows/msi_finish.cmake
machine_env='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
machine_path() { "$wine" reg query "$machine_env" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p'; }
# A PATH's folders, one a line. Wine's removal of a folder leaves the ";"
# before it, so that an upgrade (the older install's folder removed, this
# one's appended) leaves an empty entry before the folder, where Wine's cmd
# stops searching; Windows's removal takes the ";" too.
path_folders() { tr ';' '\n' <<<"$1" | sed '/^$/d'; }
install_folder='C:\Program Files\lccalc\'
path_before=$(machine_path)
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
our_entries() {  # the installed-apps entries named lccalc, as "code version" lines
  "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_/ { key = $0; sub(/.*\\/, "", key) }
    $1 == "DisplayName" && $3 == "lccalc" { named[key] = 1 }
    $1 == "DisplayVersion" { version[key] = $3 }
    END { for (k in named) print k, version[k] }'
}
# Both with the PATH feature (ADDLOCAL=ALL): the upgrade must leave the
# folder on the PATH once. The second asks for it again, as Wine has no
# MigrateFeatureStates to carry the older install's features over (Windows
# has, by the Upgrade row wixl writes).
"$wine" msiexec /i "Z:${older//\//\\}" /qn ADDLOCAL=ALL || fail "the older MSI did not install"
wine_server_done
[[ $(our_entries) == *" 0.0.1" ]] || fail "after the older MSI: installed entries '$(our_entries)'"
"$wine" msiexec /i "Z:${msi//\//\\}" /qn ADDLOCAL=ALL || fail "the MSI did not install over the older one"
wine_server_done
path_installed=$(machine_path)
echo "  the machine's PATH: $path_installed"
[[ $(path_folders "$path_installed") == "$(path_folders "$path_before")"$'\n'"$install_folder" ]] ||
  fail "after the upgrade the machine's PATH is '$path_installed', not '$path_before' with the install folder once"
entries=$(our_entries)
echo "  installed-apps entries: $entries"
[[ $(wc -l <<<"$entries") == 1 && $entries == *" $version" ]] || fail "after the upgrade: entries '$entries'"
cmp -s "$program_files/lccalc.exe" "$gui" || fail "the installed lccalc.exe is not the one built"
cmp -s "$program_files/lccalc-cli.exe" "$cli" || fail "the installed lccalc-cli.exe is not the one built"
menu_entry=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/lccalc.lnk' | head -1)
[[ -n $menu_entry ]] || fail "no Start-menu entry"
[[ -n $(find "$WINEPREFIX/drive_c" -path "*Start Menu/Programs/lccalc user's guide.lnk") ]] || fail "no Start-menu entry for the guide"
for guide in docs/user-guide.*.md; do
  html=$(basename "$guide" .md).html
  grep -q '<h1' "$program_files/$html" 2>/dev/null || fail "the guide $html is not installed as HTML"
done
grep -q 'location.replace' "$program_files/user-guide.html" || fail "no user-guide.html that opens the reader's language"
# The installed-apps entry: the publisher, the version, the size and no
# placeholder link.
entry=$("$wine" reg query "$uninstall_key\\$(our_entries | awk '{ print $1 }')" 2>/dev/null | tr -d '\r')
entry_value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$entry"; }
echo "  installed-apps entry: Publisher '$(entry_value Publisher)', DisplayVersion '$(entry_value DisplayVersion)', Size '$(entry_value Size)' kB, URLInfoAbout '$(entry_value URLInfoAbout)'"
[[ $(entry_value Publisher) == "The lccalc developers" && $(entry_value DisplayVersion) == "$version" ]] ||
  fail "the installed-apps entry lacks the publisher or the version"
(($(entry_value Size) * 1024 >= $(stat -c %s "$gui"))) || fail "the installed-apps entry's size is below lccalc.exe's"
[[ -z $(entry_value URLInfoAbout) ]] || fail "the installed-apps entry links to $(entry_value URLInfoAbout)"
echo "  installed: $(cd "$program_files" && ls | paste -sd ' '); Start-menu entry ${menu_entry#"$WINEPREFIX"/}"

step "the installed lccalc-cli.exe: the reference vectors"
"$wine" "$program_files/lccalc-cli.exe" --lang ru --batch <tests/vectors/reference_vectors.tsv >"$work/vectors.out" 2>"$work/vectors.err" ||
  fail "lccalc-cli.exe --batch"
if cmp -s tests/vectors/reference_vectors.expected "$work/vectors.out"; then
  echo "  $(wc -l <tests/vectors/reference_vectors.tsv) vectors, every answer as expected"
else
  fail "lccalc-cli.exe's answers differ from tests/vectors/reference_vectors.expected"
  diff tests/vectors/reference_vectors.expected "$work/vectors.out" | head -10
fi

step "the installed programs in a console, and lccalc.exe without one"
tests/windows/console_test.sh --shots "$work/shots" "$wine" "$program_files" || fail "tests/windows/console_test.sh"
wine_server_done

drive() { python3 tests/windows/drive_wine.py "$@" || fail "drive_wine.py $*"; wine_server_done; }
step "the installed lccalc.exe, driven as a user (96 dpi)"
installed=$program_files/lccalc.exe
drive --shots "$work/shots" --lang ru calculators "$wine" "$installed"
drive --shots "$work/shots" --lang en calculators "$wine" "$installed"
drive --shots "$work/shots" --lang de coil-figures "$wine" "$installed"
for way in exit-button alt-f4 close-box; do
  drive --lang ru "$way" "$wine" "$installed"
done
drive --lang en alt-f4 "$wine" "$installed"
# Without --lang both programs speak Windows's display language: Wine's is
# English (en-US) in the C locale this stage runs in.
drive --expect en alt-f4 "$wine" "$installed"
said=$("$wine" "$program_files/lccalc-cli.exe" inductance 1000 100 2>/dev/null | tr -d '\r')
wine_server_done
if [[ $said == "Inductance: 253.30296 µH" ]]; then
  echo "  lccalc-cli.exe without --lang: $said"
else
  fail "lccalc-cli.exe without --lang said '$said', not the display language's 'Inductance: 253.30296 µH'"
fi

step "the portable zip, from a read-only folder"
portable=$work/portable
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
chmod -R a-w "$portable"
before=$(cd "$portable" && find . -printf '%p %s %T@\n' | sort)
drive --lang ru alt-f4 "$wine" "$portable/lccalc/lccalc.exe"
after=$(cd "$portable" && find . -printf '%p %s %T@\n' | sort)
[[ $before == "$after" ]] || fail "the portable folder changed"
chmod -R u+w "$portable"

step "uninstall"
product=$(our_entries | awk '{ print $1 }')
"$wine" msiexec /x "$product" /qn || fail "the MSI did not uninstall"
wine_server_done
# By name, not by path: the prefix lies in the clone, whose own path may hold "lccalc".
left=$( (find "$WINEPREFIX/drive_c" -iname '*lccalc*'; our_entries) 2>/dev/null)
echo "  left after uninstalling: ${left:-nothing}"
[[ -z $left ]] || fail "the uninstall left: $left"
path_after=$(machine_path)
echo "  the machine's PATH after uninstalling: $path_after"
[[ $(path_folders "$path_after") == "$(path_folders "$path_before")" ]] ||
  fail "after the uninstall the machine's PATH is '$path_after', not '$path_before'"
wine_server_done

step "the four kinds of install: for every user and for this user alone, each with and without the PATH feature"
new_prefix "$work/kinds-prefix"
tests/windows/install_kinds_test.sh "$wine" "$msi" "$version" || fail "tests/windows/install_kinds_test.sh"
wine_server_done

step "192 dpi: the same windows at twice the pixels"
# A prefix of its own, at 192 dpi, on a screen twice the size.
exit_status=0
tests/desktop/with_x11_desktop.sh --screen 2048x1536x24 bash -c '
  tests/windows/wine_prefix.sh "$1/prefix-192" 192 && export WINEPREFIX="$1/prefix-192" &&
    python3 tests/windows/drive_wine.py --lang ru --scale 2 --shots "$1/shots" calculators "$2" "$3"; status=$?
  "$4" -k; exit $status' - "$work" "$wine" "$gui" "$wineserver" || exit_status=$?
((exit_status == 0)) || fail "lccalc.exe at 192 dpi"

step "done"
echo "  screenshots: $(cd "$work/shots" && ls | paste -sd ' ') in ${work#"$root"/}/shots"
if ((failed)); then
  echo "=== windows: FAILED in $(($(date +%s) - began)) s"
  exit 1
fi
echo "=== windows: passed in $(($(date +%s) - began)) s"
