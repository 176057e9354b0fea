#!/usr/bin/env bash
# Builds Weighwise for 64-bit Windows on Debian and tests it under Wine, from nothing but Debian's
# packages: installs the MinGW-w64 compiler, Wine and NSIS; fetches Debian's own source of Qt's
# base module (the version of the installed Qt) and cross-builds it, trimmed to what the program
# uses, into build-windows/qt (a later run reuses it); builds the program, its print module and
# every test program into build-windows/ww; runs every test program under Wine on a virtual X
# server with Qt's windows platform (a test program passes when it exits with 0, as under ctest);
# checks the version record of the built ww.exe; makes the installer and the portable zip
# (build-windows/Weighwise-VERSION-setup.exe, build-windows/Weighwise-VERSION-portable.zip) and
# tests the installer under Wine: a silent install, the installed program opening a decision file
# given on its command line, the file type in the registry, a silent uninstall.
# Usage: scripts/windows-build.sh [--jobs N] [--no-tests] [TEST...]
#   TEST names test programs to run (all of them by default); WW_JOBS also sets the jobs (8).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
jobs=${WW_JOBS:-8}
run_tests=1
only=()
while [ $# -gt 0 ]; do
    case $1 in
    --jobs)
        jobs=$2
        shift 2
        ;;
    --no-tests)
        run_tests=0
        shift
        ;;
    *)
        only+=("$1")
        shift
        ;;
    esac
done
mkdir -p "$out"

scripts/install-deps.sh --with windows

# --- Qt for Windows ---------------------------------------------------------------------------
# The same version as the installed Qt, whose moc, rcc, uic and lrelease serve as the host tools.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_prefix=$out/qt
# Only what the program and its tests use: Core, Gui, Widgets, PrintSupport, Test, the windows and
# offscreen platforms and the Windows styles. tabletevent: Debian's source lacks the Windows
# library it needs (wintab).
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_pkg_config=OFF -DFEATURE_sessionmanager=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
)
# A finished prefix records what it was built from; anything else is built again.
qt_stamp="qt6-base $qt_version; $(sha256sum cmake/mingw-w64-x86_64.cmake | cut -c1-16); ${qt_options[*]}"
if [ "$(cat "$qt_prefix/.weighwise-stamp" 2>/dev/null)" != "$qt_stamp" ]; then
    start=$SECONDS
    rm -rf "$qt_prefix" "$out/qt-src" "$out/qt-build"
    # A private apt configuration whose source list is the deb-src twin of the machine's own Debian
    # sources: the machine's apt sources and lists stay as they are.
    apt_dir=$out/apt
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f"
    done >"$apt_dir/sources.list.d/debian-src.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # One stanza a paragraph; only Debian's own archives, their Types made deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /URIs:[^\n]*debian/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done >"$apt_dir/sources.list.d/debian-src.sources"
    cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list.d/debian-src.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
EOF
    export APT_CONFIG=$apt_dir/apt.conf
    apt-get update -qq
    mkdir -p "$out/qt-src"
    (cd "$out/qt-src" && apt-get source --download-only -qq "qt6-base=$qt_version")
    unset APT_CONFIG
    # Debian's patches applied, as in Debian's own build of the same version.
    dpkg-source --no-check -x "$out/qt-src"/qt6-base_*.dsc "$out/qt-src/qt6-base" >/dev/null
    cmake -S "$out/qt-src/qt6-base" -B "$out/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}" >"$out/qt-configure.log" 2>&1 \
        || { tail -n 40 "$out/qt-configure.log"; exit 1; }
    cmake --build "$out/qt-build" --parallel "$jobs" >"$out/qt-build.log" 2>&1 \
        || { grep -A 20 FAILED "$out/qt-build.log" | head -n 60; exit 1; }
    cmake --install "$out/qt-build" >/dev/null
    echo "$qt_stamp" >"$qt_prefix/.weighwise-stamp"
    # The prefix is all a later run needs.
    rm -rf "$out/qt-build" "$out/qt-src"
    echo "Qt $qt_version for Windows built in $((SECONDS - start)) s: $(du -sh "$qt_prefix" | cut -f1)"
fi

# --- The program and its tests ------------------------------------------------------------------
ww_dir=$out/ww
"$qt_prefix/bin/qt-cmake" -S . -B "$ww_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$ww_dir" --parallel "$jobs" --target ww wwprint ww_tests ww_screenshots
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ww_dir/CMakeCache.txt")

# --- Wine ---------------------------------------------------------------------------------------
# Debian keeps wine64 and wineserver in Wine's library folder, off PATH. A prefix of our own in
# the build tree; no Mono or Gecko (their installers would ask for a download).
wine_bin=/usr/lib/wine
export WINEPREFIX=$out/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=("$wine_bin/wine64")
# Windows paths of the Qt libraries and the MinGW runtime, which the programs load from PATH.
mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
winpath() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$mingw_gcc");$(winpath /usr/x86_64-w64-mingw32/lib)"
# The programs' windows live in one virtual desktop of Wine's (a window of its own on the X
# server): without a window manager, Wine's top-level windows on the bare server are slow to map
# and to activate (minutes for a test program instead of seconds).
if [ ! -f "$WINEPREFIX/.weighwise-desktop" ]; then
    rm -rf "$WINEPREFIX"
    "${wine[@]}" wineboot -i >/dev/null 2>&1
    "${wine[@]}" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "${wine[@]}" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f \
        >/dev/null 2>&1
    "$wine_bin/wineserver" -w
    touch "$WINEPREFIX/.weighwise-desktop"
fi

# --- Tests under Wine -----------------------------------------------------------------------------
if [ "$run_tests" -eq 1 ]; then
    tests=("${only[@]}")
    if [ ${#tests[@]} -eq 0 ]; then
        mapfile -t tests < <(sed -n '/^set(WW_TESTS$/,/^)$/{/^    tst_/s/^ *//p}' CMakeLists.txt)
    fi
    mkdir -p "$ww_dir/test-output"
    # Wine drops the QT_* variables: the platform goes on the command line. Each program writes
    # its log to a file (an abort under Wine loses what was buffered on the way to a pipe). Wine
    # runs in a Russian locale: a Windows program gets its languages from the system alone, and the
    # soak and the Russian help text want a Russian one (where the machine lacks ru_RU.UTF-8, they
    # skip and say why).
    cat >"$ww_dir/run-tests.sh" <<'EOF'
#!/usr/bin/env bash
set -uo pipefail
ww_dir=$1
shift
passed=0 failed=0 failures=()
for test in "$@"; do
    log=$ww_dir/test-output/$test.txt
    rm -f "$log"
    start=$SECONDS
    status=0
    (cd "$ww_dir" && LANG=ru_RU.UTF-8 timeout 300 "$WW_WINE" "./$test.exe" -platform windows -o "$test.txt,txt" \
        >"$ww_dir/test-output/$test.stdout" 2>&1) || status=$?
    [ -f "$ww_dir/$test.txt" ] && mv "$ww_dir/$test.txt" "$log"
    totals=$(grep -m1 '^Totals:' "$log" 2>/dev/null || echo "no totals")
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS $test ($((SECONDS - start)) s): $totals"
    else
        failed=$((failed + 1))
        failures+=("$test")
        echo "FAIL $test ($((SECONDS - start)) s, exit $status): $totals"
        grep -a -A3 -E '^(FAIL!|QFATAL)' "$log" 2>/dev/null | grep -av '^Q\(WARN\|DEBUG\|CRITICAL\)' |
            cut -c1-300 | head -n 40
        [ -f "$log" ] || tail -n 20 "$ww_dir/test-output/$test.stdout"
    fi
done
echo "$passed passed, $failed failed${failures:+ (${failures[*]})}"
[ "$failed" -eq 0 ]
EOF
    chmod +x "$ww_dir/run-tests.sh"
    WW_WINE="${wine[0]}" scripts/xvfb.sh "$ww_dir/run-tests.sh" "$ww_dir" "${tests[@]}"
fi

# --- The version record of the built ww.exe ------------------------------------------------------
scripts/check-winres.sh --exe "$ww_dir/ww.exe"

# --- What a Windows user gets: the program's folder, the zip and the installer --------------------
# The program, its print module, the Qt libraries and plugins it loads, Qt's own Russian texts,
# the MinGW runtime and the licences; qt.conf makes Qt look for its plugins and texts there.
dist=$out/dist/Weighwise
rm -rf "$out/dist"
mkdir -p "$dist/plugins/platforms" "$dist/plugins/styles" "$dist/translations" "$dist/licences"
cp "$ww_dir/ww.exe" "$ww_dir/wwprint.dll" "$dist/"
for lib in Core Gui Widgets PrintSupport; do
    cp "$qt_prefix/bin/Qt6$lib.dll" "$dist/"
done
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dist/plugins/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$dist/plugins/styles/"
for lib in libgcc_s_seh-1.dll libstdc++-6.dll; do
    cp "$mingw_gcc/$lib" "$dist/"
done
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$dist/"
for f in /usr/share/qt6/translations/qtbase_ru.qm; do
    cp "$f" "$dist/translations/"
done
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$dist/qt.conf"
cp packaging/copyright "$dist/licences/weighwise-copyright.txt"
cp /usr/share/doc/qt6-base-dev/copyright "$dist/licences/qt-copyright.txt"
cp /usr/share/common-licenses/LGPL-3 "$dist/licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$dist/licences/GPL-3.txt"
# Every DLL the program and its plugins import is there or is one of Windows's own (the Wine
# prefix's system folder holds a file of each of those).
missing=0
system32=$WINEPREFIX/drive_c/windows/system32
while read -r dll; do
    # api-ms-win-*: sets of the system's functions, which the loader itself resolves.
    [[ ${dll,,} == api-ms-win-* ]] && continue
    if [ ! -f "$dist/$dll" ] && [ -z "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
        echo "missing beside the program: $dll" >&2
        missing=1
    fi
done < <(find "$dist" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-objdump -p {} + |
    sed -n 's/^\s*DLL Name: //p' | sort -u)
[ "$missing" -eq 0 ]

zip_file=$out/Weighwise-$version-portable.zip
rm -f "$zip_file"
(cd "$out/dist" && zip -qr -X "$zip_file" Weighwise)

# The installer installs and removes exactly the files of the folder.
nsis_dir=$out/nsis
rm -rf "$nsis_dir"
mkdir -p "$nsis_dir"
cp packaging/windows/weighwise.nsi "$nsis_dir/"
(
    cd "$dist"
    find . -type d ! -name . | sed 's|^\./||' | sort | while read -r d; do
        echo "CreateDirectory \"\$INSTDIR\\${d//\//\\}\""
    done
    find . -type f | sed 's|^\./||' | sort | while read -r f; do
        echo "File \"/oname=${f//\//\\}\" \"$dist/$f\""
    done
) >"$nsis_dir/files.nsh"
(
    cd "$dist"
    find . -type f | sed 's|^\./||' | sort | while read -r f; do
        echo "Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    find . -type d ! -name . | sed 's|^\./||' | sort -r | while read -r d; do
        echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
) >"$nsis_dir/unfiles.nsh"
setup=$out/Weighwise-$version-setup.exe
makensis -V2 -DVERSION="$version" -DOUTFILE="$setup" -DICON="$ww_dir/ww.ico" \
    "$nsis_dir/weighwise.nsi"
echo "Made $(basename "$setup") ($(du -h "$setup" | cut -f1)) and $(basename "$zip_file") ($(du -h "$zip_file" | cut -f1))"

# --- The installer under Wine ----------------------------------------------------------------------
scripts/xvfb.sh scripts/windows-installer-check.sh "$setup" "$version"
