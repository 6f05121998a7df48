#!/usr/bin/env bash
# The programs' words in a Windows console, under Wine: lccalc-cli.exe's
# answers in Russian, English and German, and lccalc.exe's --version and
# --help, each in code pages 437 and 866; lccalc.exe started without a
# console (as from the Start menu) shows --version in a message box.
#
#   tests/windows/console_test.sh [--shots DIR] WINE FOLDER
#
# FOLDER holds lccalc.exe and lccalc-cli.exe; WINEPREFIX is set by the
# caller (scripts/windows-test.sh) and DISPLAY names an X desktop. Under a
# pseudo-terminal (script(1)) Wine gives cmd.exe a console with code page
# 437, and `chcp 866` changes it; what the console shows reaches the
# terminal as UTF-8, so a text written as UTF-8 bytes comes out as "┬╡H"
# for "µH", and one written through the console's own API as written. With
# --shots, the same in a console window and the box, as PNG files.
set -uo pipefail
shots=
if [[ ${1:-} == --shots ]]; then shots=$2; shift 2; fi
wine=${1:?usage: console_test.sh [--shots DIR] WINE FOLDER} folder=${2:?usage: console_test.sh [--shots DIR] WINE FOLDER}
failed=0
fail() { echo "FAILED: $*"; failed=1; }
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
cli=$(windows_path "$folder/lccalc-cli.exe") gui=$(windows_path "$folder/lccalc.exe")
desktop=$(cd "$(dirname "$0")/../desktop" && pwd)

# Sets shown to what a cmd.exe console shows of the program's run (Wine's
# console draws some blanks as cursor moves: those as blanks, its other
# cursor and erasing sequences left out) and got to its exit
# status. Each word goes to Wine as an argument of its own, which quotes the
# ones with blanks in cmd.exe's command line.
in_console() {  # in_console CODEPAGE PROGRAM ARG...
  local raw command
  command=$(printf '%q ' "$wine" cmd /c chcp "$1" '>nul' '&' "${@:2}")
  raw=$(timeout 60 script -qec "$command" /dev/null </dev/null)
  got=$?
  shown=$(perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[a-zA-Z]//g; s/\r//g' <<<"$raw")
}

# Each case: code page, the program and its arguments, the exit status, a
# text the console must show (from stdout or stderr: it shows both).
while IFS='|' read -r codepage program args status want; do
  [[ -z $codepage || $codepage == \#* ]] && continue
  case $program in cli) exe=$cli ;; gui) exe=$gui ;; esac
  # shellcheck disable=SC2086 # one argument a word
  in_console "$codepage" "$exe" $args
  if ! grep -qF -- "$want" <<<"$shown"; then
    fail "code page $codepage, $program $args: no '$want' in: $(head -c 300 <<<"$shown")"
  elif [[ $got != "$status" ]]; then
    fail "code page $codepage, $program $args: exit status $got, not $status"
  else
    echo "  code page $codepage, ${program/gui/lccalc.exe} $args (status $got): $want"
  fi
done <<'CASES'
437|cli|--lang en inductance 1000 100|0|Inductance: 253.30296 µH
437|cli|--lang de inductance 1000 100|0|Induktivität: 253.30296 µH
437|cli|--lang ru inductance 1000 100|0|Значение индуктивности: 253.30296 микрогенри
866|cli|--lang ru inductance 1000 100|0|Значение индуктивности: 253.30296 микрогенри
866|cli|--lang de inductance 1000 100|0|Induktivität: 253.30296 µH
# the invalid-input text goes to stderr, a console too
866|cli|--lang ru inductance x 100|1|Введено неверное значение !
437|gui|--version|0|lccalc 0.1.0
866|gui|--lang ru --help|0|Использование: lccalc [--lang КОД] [ПАРАМЕТР Qt...]
437|gui|--lang de --help|0|Öffnet die Fenster des Rechners. --lang CODE (oder --lang=CODE): die Sprache
# a wrong --lang is said in the console, and --version still answers
437|gui|--lang xx --version|0|lccalc: unknown language 'xx'
437|gui|--lang xx --version|0|lccalc 0.1.0
CASES

# Started without a console, as from the Start menu (start /wait gives it
# none under Wine), lccalc.exe shows --version in a box: OK ends it with 0.
box() {  # box NAME ARG...
  local name=$1 window status
  shift
  "$wine" start /wait "$gui" "$@" </dev/null >/dev/null 2>&1 &
  local pid=$!
  window=$(timeout 60 xdotool search --sync --name '^lccalc$' 2>/dev/null | head -1)
  if [[ -z $window ]]; then
    fail "lccalc.exe $* without a console showed no box within 60 s"
  else
    if [[ -n $shots ]]; then
      # The box painted: the screen still.
      "$desktop/wait_for_still_screen.sh" || fail "lccalc.exe $*: the box's screen did not settle"
      import -window root "$shots/box-$name.png"
    fi
    xdotool windowactivate --sync "$window" key Return 2>/dev/null || true
  fi
  wait "$pid"
  status=$?
  [[ $status == 0 ]] || fail "lccalc.exe $* without a console: exit status $status"
  [[ -n $window && $status == 0 ]] && echo "  lccalc.exe $* without a console: a box, then exit status 0"
}
box version --version
box help-ru --lang ru --help

# The console as a window, for the eyes: the commands as typed and what
# each shows, in both code pages.
if [[ -n $shots ]]; then
  for codepage in 437 866; do
    batch=$WINEPREFIX/drive_c/console-$codepage.bat
    {
      printf 'chcp %s\r\n' "$codepage"
      for lang in ru en de; do printf '"%s" --lang %s inductance 1000 100\r\n' "$cli" "$lang"; done
      printf '"%s" --lang de coil-inductance 5 2 0.5 1\r\n' "$cli"
      printf '@echo done> C:\\console-%s.done\r\n' "$codepage"
    } >"$batch"
    done_file=$WINEPREFIX/drive_c/console-$codepage.done
    rm -f "$done_file"
    "$wine" wineconsole cmd /k 'C:\console-'"$codepage"'.bat' >/dev/null 2>&1 &
    window=$(timeout 60 xdotool search --sync --name 'cmd.exe' 2>/dev/null | head -1)
    # Every command of the batch has run once its last line has written the
    # file, and the console has drawn their words once the screen is still.
    for _ in $(seq 600); do
      [[ -e $done_file ]] && break
      sleep 0.1
    done
    if [[ -z $window || ! -e $done_file ]]; then
      fail "the console of code page $codepage did not run its commands within 60 s"
    else
      "$desktop/wait_for_still_screen.sh" || fail "the console of code page $codepage: the screen did not settle"
      import -window "$window" "$shots/console-$codepage.png"
    fi
    "$wine" taskkill /f /im cmd.exe >/dev/null 2>&1 || true
    wait
    rm -f "$batch" "$done_file"
  done
fi
((failed == 0))
