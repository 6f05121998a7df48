#!/usr/bin/env bash
# Builds the core, its tests and lccalc-cli for other machines and runs them
# there through an emulator: the same digits must come out everywhere.
#
#   aarch64  64-bit ARM Linux (g++-aarch64-linux-gnu), run under qemu-aarch64
#   mingw    Windows x86-64 (g++-mingw-w64-x86-64-posix), run under wine64
#
# For each target: configure and build in build/cross-<target>, run the core
# tests (one process, all tests), then answer tests/data/reference_vectors.tsv
# with lccalc-cli --batch, and with the build whose plain char has the other
# signedness, and compare with tests/data/reference_vectors.expected byte for
# byte; last, check that a Cyrillic argument reaches lccalc-cli unchanged.
# Prints per target the tests run and passed, the vectors compared and
# mismatching, and the stage's time.
#
# A target whose tools are missing FAILS (exit 1): nothing is taken as passed
# that did not run. To leave a target out on purpose:
#   LCCALC_CROSS_SKIP="mingw" scripts/cross-test.sh        (or "aarch64", or both)
#   LCCALC_CROSS_TARGETS="aarch64" scripts/cross-test.sh   (only these)
# LCCALC_CROSS_JOBS sets the build's parallel jobs (default 2).
#
# Needs (Debian 12): g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64-posix
# wine64 googletest cmake ninja-build. Wine runs headless: a scratch prefix
# under the build folder, no display, no Mono or Gecko.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

targets=(${LCCALC_CROSS_TARGETS:-aarch64 mingw})
skip=" ${LCCALC_CROSS_SKIP:-} "
jobs=${LCCALC_CROSS_JOBS:-2}
vectors_in=$root/tests/data/reference_vectors.tsv
vectors_expected=$root/tests/data/reference_vectors.expected

failed=()
summary=()

# Prints the missing tools of a target, nothing when all are there.
missing_tools() {
    local missing=()
    command -v cmake >/dev/null || missing+=("cmake")
    command -v ninja >/dev/null || missing+=("ninja-build")
    [[ -f /usr/src/googletest/CMakeLists.txt ]] || missing+=("googletest (/usr/src/googletest)")
    case $1 in
    aarch64)
        command -v aarch64-linux-gnu-g++ >/dev/null || missing+=("g++-aarch64-linux-gnu")
        command -v qemu-aarch64 >/dev/null || command -v qemu-aarch64-static >/dev/null || missing+=("qemu-user")
        [[ -e /usr/aarch64-linux-gnu/lib/ld-linux-aarch64.so.1 ]] || missing+=("libc6-arm64-cross")
        ;;
    mingw)
        command -v x86_64-w64-mingw32-g++-posix >/dev/null || command -v x86_64-w64-mingw32-g++ >/dev/null ||
            missing+=("g++-mingw-w64-x86-64-posix")
        [[ -x /usr/lib/wine/wine64 ]] || command -v wine64 >/dev/null || command -v wine >/dev/null || missing+=("wine64")
        ;;
    esac
    echo "${missing[*]}"
}

# Sets `emulator` (an array) and `exe` for a target.
target_runner() {
    case $1 in
    aarch64)
        emulator=("$(command -v qemu-aarch64 || command -v qemu-aarch64-static)" -L /usr/aarch64-linux-gnu)
        exe=""
        ;;
    mingw)
        local wine
        if [[ -x /usr/lib/wine/wine64 ]]; then wine=/usr/lib/wine/wine64
        else wine=$(command -v wine64 || command -v wine); fi
        emulator=("$wine")
        exe=".exe"
        ;;
    esac
}

# "<compared> <mismatching>" lines of two files; a missing line counts.
compare_lines() {
    awk 'NR == FNR { want[FNR] = $0; n = FNR; next }
         { got[FNR] = $0; m = FNR }
         END { bad = 0
               for (i = 1; i <= n; i++) if (!(i in got) || got[i] != want[i]) bad++
               if (m > n) bad += m - n
               print n, bad }' "$1" "$2"
}

run_target() {
    local target=$1 build=$root/build/cross-$target toolchain
    case $target in
    aarch64) toolchain=$root/toolchains/aarch64-linux-gnu.cmake ;;
    mingw) toolchain=$root/toolchains/mingw-w64-x86_64.cmake ;;
    esac
    target_runner "$target"

    if [[ $target == mingw ]]; then
        export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
        unset DISPLAY WAYLAND_DISPLAY
        mkdir -p "$WINEPREFIX"
        echo "--- $target: preparing the Wine prefix $WINEPREFIX"
        "${emulator[@]}" cmd /c exit >/dev/null 2>&1 || true
    fi

    echo "--- $target: configure and build ($build)"
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DLCCALC_BUILD_UI=OFF -DLCCALC_BUILD_BENCHMARKS=OFF -DLCCALC_BUILD_FUZZERS=OFF >"$build.configure.log" 2>&1 ||
        { echo "configure failed:"; tail -30 "$build.configure.log"; return 1; }
    cmake --build "$build" -j "$jobs" --target lccalc_core_tests lccalc-cli lccalc-cli-flipped-char >"$build.build.log" 2>&1 ||
        { echo "build failed:"; tail -40 "$build.build.log"; return 1; }

    echo "--- $target: core tests"
    local log=$build/core-tests.log ok=1
    "${emulator[@]}" "$build/tests/core/lccalc_core_tests$exe" >"$log" 2>&1 || ok=0
    grep -E '^\[ +(PASSED|FAILED|SKIPPED) +\]|tests? from .* ran' "$log" | grep -v '^\[ *FAILED *\] [A-Z]' || true
    local ran passed skipped failed_tests
    ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran.*/\1/p' "$log" | tail -1)
    passed=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?.*/\1/p' "$log" | tail -1)
    skipped=$(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?.*/\1/p' "$log" | tail -1)
    failed_tests=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?.*/\1/p' "$log" | tail -1)
    ran=${ran:-0} passed=${passed:-0} skipped=${skipped:-0} failed_tests=${failed_tests:-0}
    if [[ $ok == 0 || $ran == 0 ]]; then
        grep -E '^\[  FAILED  \] [A-Z]|Failure' "$log" | head -20
        ok=0
    fi

    local line=""
    local variant cli out counts compared bad
    for variant in lccalc-cli lccalc-cli-flipped-char; do
        if [[ $variant == lccalc-cli ]]; then cli=$build/cli/lccalc-cli$exe
        else cli=$build/tests/data/lccalc-cli-flipped-char$exe; fi
        out=$build/$variant.vectors.out
        echo "--- $target: reference vectors through $variant --batch"
        if ! "${emulator[@]}" "$cli" --batch <"$vectors_in" >"$out" 2>"$out.err"; then
            echo "$variant --batch failed:"; head -5 "$out.err"; ok=0
        fi
        counts=$(compare_lines "$vectors_expected" "$out")
        compared=${counts% *} bad=${counts#* }
        if ! cmp -s "$vectors_expected" "$out"; then
            ok=0
            [[ $bad == 0 ]] && echo "the lines agree but the bytes differ (line ends?)"
            diff <(paste "$vectors_in" "$vectors_expected") <(paste "$vectors_in" "$out") | head -20
        fi
        line+="; $variant: $compared vectors compared, $bad mismatches"
    done
    # A field outside ASCII must reach the program as typed: the name of an
    # unknown calculator comes back in the usage error byte for byte. Wine
    # reads the Unix arguments in the locale's encoding; through the ANSI
    # code page (plain argv on Windows) the Cyrillic would come back as '?'.
    echo "--- $target: a non-ASCII argument"
    local name="индуктивность" said
    said=$(LC_ALL=C.UTF-8 "${emulator[@]}" "$build/cli/lccalc-cli$exe" "$name" 1 2 2>&1 >/dev/null | head -n 1)
    if [[ $said == *"unknown calculator '$name'"* ]]; then
        line+="; non-ASCII argument arrived as typed"
    else
        echo "a non-ASCII argument arrived changed: $said"
        line+="; non-ASCII argument CHANGED"
        ok=0
    fi
    target_line="core tests $ran run, $passed passed, $skipped skipped, $failed_tests failed$line"
    [[ $ok == 1 ]]
}

for target in "${targets[@]}"; do
    case $target in
    aarch64 | mingw) ;;
    *) echo "unknown target '$target' (known: aarch64 mingw)"; failed+=("$target"); continue ;;
    esac
    if [[ $skip == *" $target "* ]]; then
        echo "=== $target: skipped on request (LCCALC_CROSS_SKIP)"
        summary+=("$target: SKIPPED on request, not tested")
        continue
    fi
    missing=$(missing_tools "$target")
    if [[ -n $missing ]]; then
        echo "=== $target: FAILED: cannot build or run, missing: $missing"
        echo "    install them (see scripts/debian-packages.txt), or set LCCALC_CROSS_SKIP=$target to leave this target out"
        summary+=("$target: FAILED, tools missing: $missing")
        failed+=("$target")
        continue
    fi
    echo "=== $target"
    start=$(date +%s)
    target_line="did not get to the tests"
    mkdir -p "$root/build"
    rm -f "$root/build/cross-$target.summary"
    # A subshell keeps the target's environment (Wine's) to itself.
    if (rc=0; run_target "$target" || rc=1; echo "$target_line" >"$root/build/cross-$target.summary"; exit $rc); then
        status=passed
    else
        status=FAILED
        failed+=("$target")
    fi
    [[ -f $root/build/cross-$target.summary ]] && target_line=$(<"$root/build/cross-$target.summary")
    seconds=$(($(date +%s) - start))
    summary+=("$target: $status, $target_line; ${seconds} s")
    echo "=== $target: $status in ${seconds} s"
done

echo "=== cross summary"
printf '  %s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "=== cross targets FAILED: ${failed[*]}"
    exit 1
fi
echo "=== cross targets passed: ${targets[*]}"
