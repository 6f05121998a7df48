#!/usr/bin/env bash
# Builds a static Qt for Windows (x86_64-w64-mingw32) from Debian's own
# qtbase source, of the same version as the host's Qt tools, into a cache
# outside the clone. Prints the folder of the built Qt as its last line.
#
#   scripts/build-qt-windows.sh [--print-prefix]
#
#   --print-prefix   only print where the Qt of the current key lives (built
#                    or not); build nothing
#
# The cache is ${XDG_CACHE_HOME:-$HOME/.cache}/lccalc/qt-windows-<key>, the
# key being the Qt version and a hash of all that shapes the build: the
# cross compilers' versions, their settings (CROSS_OPTIONS) and Qt's
# options (QT_OPTIONS): another Qt version, compiler or option makes
# another folder, and an existing one is used as it is. Only Widgets, Gui,
# Core and Test are built, without network, SQL, D-Bus, printing, OpenGL or
# Vulkan, with the changes in toolchains/qt-patches applied to the source.
# Needs the windows set of scripts/debian-packages.txt. Runs as any user:
# apt reads the source's index into the cache, not into /etc/apt.
#
# Environment:
#   LCCALC_JOBS   parallel jobs of the Qt build (default: nproc)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The host's Qt tools (moc, rcc, uic) build the target's code, so the
# source must be the host's qtbase version exactly (Debian 12: 6.4.2,
# Debian 13: 6.8).
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
  { echo "build-qt-windows: qt6-base-dev is not installed (scripts/setup.sh windows)" >&2; exit 1; }
qt_version=${qt_source_version#*:}
qt_version=${qt_version%%[+~-]*}

# Trap notes for the options:
#   tabletevent off: Debian's +dfsg source lacks src/3rdparty/wintab.
#   INPUT_opengl=no beside FEATURE_opengl=OFF: the feature alone leaves
#     Qt's dynamic OpenGL (opengl32 loaded at run time) on.
#   direct2d stays at its default: off, 6.4.2 builds but the program's link
#     misses QWindowsDirectWriteFontDatabase.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_testlib=ON
  # Size: the program shows PNG images only and no rich text, so the JPEG
  # and GIF readers and the Markdown and ODF text formats go; Qt's code is
  # built for size (-Os), each function and datum in a section of its own,
  # so that the program's link (--gc-sections) drops what it never calls.
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_optimize_size=ON
  # Widgets and parts of Core and Gui that neither the program nor its tests
  # use; each one's code stays in the program otherwise, reached from
  # QApplication, the styles or the platform plugin (bench/size/map_sizes.py
  # on a map of the link shows what each weighs). FreeType is Windows's
  # second font engine, used only when asked for (-platform
  # windows:fontengine=freetype); the program draws through the native one.
  # HarfBuzz stays (0.5 MB): without it Qt kerns by the font engine alone,
  # and the about text in PT Sans Narrow moves by a pixel here and there.
  # The item views stay too: the Windows style's plugin includes their
  # headers (and QInputDialog's) whatever the features say, and QSettings
  # the platform plugin's.
  -DFEATURE_freetype=OFF
  -DFEATURE_style_stylesheet=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_filedialog=OFF
  -DFEATURE_filesystemmodel=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_progressdialog=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_errormessage=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_textbrowser=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_mimetype=OFF
  -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_gestures=OFF
  -DFEATURE_filesystemwatcher=OFF
  -DFEATURE_hijricalendar=OFF
  -DFEATURE_jalalicalendar=OFF
  # PCRE2 without its JIT compiler (147 kB): the program matches no regular
  # expression of its own, and the few of Qt's code run interpreted.
  "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections -DPCRE2_DISABLE_JIT"
  "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
)
mingw=x86_64-w64-mingw32
# The cross compiler and where it finds the target's files: with the options
# above, everything that shapes the build.
CROSS_OPTIONS=(
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64
  -DCMAKE_C_COMPILER=$mingw-gcc-posix -DCMAKE_CXX_COMPILER=$mingw-g++-posix
  -DCMAKE_RC_COMPILER=$mingw-windres
  -DCMAKE_FIND_ROOT_PATH=/usr/$mingw
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake"
)
# The compilers' own versions count too: a new MinGW or GCC package makes
# another Qt.
compilers=$($mingw-g++-posix --version | head -1; $mingw-gcc-posix --version | head -1; $mingw-windres --version | head -1) ||
  { echo "build-qt-windows: the MinGW compilers are missing (scripts/setup.sh windows)" >&2; exit 1; }
# Changes to Qt's own source (toolchains/qt-patches), each said in its
# file; their text counts too.
patches=("$here/../toolchains/qt-patches"/*.patch)
patch_text=$(cat "${patches[@]}")
key=$qt_version-$(printf '%s\n' "$compilers" "${CROSS_OPTIONS[@]}" "${QT_OPTIONS[@]}" "$patch_text" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lccalc
prefix=$cache/qt-windows-$key

if [[ ${1:-} == --print-prefix ]]; then echo "$prefix"; exit 0; fi
if [[ -f $prefix/.complete ]]; then
  echo "build-qt-windows: Qt $qt_version for Windows is built ($prefix)"
  echo "$prefix"
  exit 0
fi

work=$cache/qt-windows-work-$key
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src"

# Debian ships no Qt for MinGW, only Qt's source. apt-get source needs
# deb-src entries, which a default install lacks: these are the system's
# own archive entries (/etc/apt) as deb-src, so that the source comes from
# the archive and mirror the binary packages come from, kept in a private
# apt state under the cache so that /etc/apt stays as it is and no root is
# needed. Their indexes are checked against the keys the entries name, and
# dpkg-source checks the source's hashes against them.
mkdir -p "$work/apt/sources.list.d"
as_source_lines() { sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$1"; }
if [[ -f /etc/apt/sources.list ]]; then as_source_lines /etc/apt/sources.list; fi >"$work/apt/sources.list"
for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] || continue
  case $file in
    *.list) as_source_lines "$file" ;;
    *) sed -E 's/^Types:.*/Types: deb-src/' "$file" ;;
  esac >"$work/apt/sources.list.d/$(basename "$file")"
done
apt_private=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt"
  -o "Dir::Cache::archives=$work/apt/archives"
  -o Debug::NoLocking=1
)
began=$(date +%s)
echo "build-qt-windows: fetching Debian's qtbase source $qt_source_version"
# An entry without sources (some other party's archive) fails its part of
# the update, and apt then says so in the log; the source is looked for in
# the rest.
apt-get "${apt_private[@]}" -q update >"$work/apt.log" 2>&1 ||
  echo "build-qt-windows: apt-get update reported errors (log $work/apt.log); looking for the source all the same" >&2
(cd "$work/src" && apt-get "${apt_private[@]}" -q source "qt6-base=$qt_source_version" >>"$work/apt.log" 2>&1) ||
  { tail -20 "$work/apt.log" >&2; echo "build-qt-windows: apt could not fetch qt6-base $qt_source_version's source" >&2; exit 1; }
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[[ -f $source_dir/CMakeLists.txt ]] || { echo "build-qt-windows: no qtbase source in $work/src" >&2; exit 1; }
for patch_file in "${patches[@]}"; do
  patch -d "$source_dir" -p1 --forward --fuzz=0 --quiet <"$patch_file" ||
    { echo "build-qt-windows: $(basename "$patch_file") does not apply to Qt $qt_version's source" >&2; exit 1; }
done

echo "build-qt-windows: configuring Qt $qt_version for x86_64-w64-mingw32 (key $key)"
cmake -S "$source_dir" -B "$work/build" -G Ninja "${CROSS_OPTIONS[@]}" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${QT_OPTIONS[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log" >&2; exit 1; }
echo "build-qt-windows: building (-j ${LCCALC_JOBS:-$(nproc)}; log $work/build.log)"
cmake --build "$work/build" -j "${LCCALC_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log" >&2; exit 1; }
printf '%s\n' "$qt_source_version" "$compilers" "${CROSS_OPTIONS[@]}" "${QT_OPTIONS[@]}" >"$prefix/.complete"
# The source and the build folder (about 2 GB) are not kept.
rm -rf "$work"
echo "build-qt-windows: Qt $qt_version for Windows built in $(($(date +%s) - began)) s"
echo "$prefix"
