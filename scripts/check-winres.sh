#!/usr/bin/env bash
# Checks the version record of the Windows build. Every configure writes build/ww.rc from
# packaging/ww.rc.in with the project's version (a Windows build links it into ww.exe). Without
# arguments this compiles it with MinGW's windres into the object a MinGW build would link, reads
# that object back, and checks that it holds the file version, the product name, the internal name
# and the file name. With --exe FILE it reads the same values back from a built ww.exe
# (scripts/windows-build.sh) and checks that it carries an icon.
# Usage: scripts/check-winres.sh [--exe FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=
if [ "${1:-}" = --exe ]; then
    exe=$2
fi
scripts/install-deps.sh --with winres
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$exe" ]; then
    # The version the executable was built with; windres reads the resources of the executable.
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$exe")/CMakeCache.txt")
    x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$work/back.rc"
else
    scripts/build.sh --configure-only
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)

    # Debian's MinGW binutils come without MinGW's gcc, windres's usual preprocessor; the resource
    # includes no header, so the host's preprocessor gives the same text.
    x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
        -i build/ww.rc -O coff -o "$work/ww.o"
    x86_64-w64-mingw32-windres -J coff -i "$work/ww.o" -O rc -o "$work/back.rc"
fi

expected=(
    "FILEVERSION ${version//./, }"
    "PRODUCTVERSION ${version//./, }"
    "VALUE \"FileVersion\", \"$version\""
    'VALUE "ProductName", "Weighwise"'
    'VALUE "InternalName", "ww"'
    'VALUE "OriginalFilename", "ww.exe"'
)
# Read from a file, not a pipe: grep -q ends at the first match, and with pipefail the writer's
# broken pipe would count as a miss (the executable's record, with its icons, is long).
sed 's/^ *//' "$work/back.rc" >"$work/lines.rc"
missing=0
for line in "${expected[@]}"; do
    if grep -qxF "$line" "$work/lines.rc"; then
        echo "found: $line"
    else
        echo "MISSING: $line"
        missing=1
    fi
done
if [ -n "$exe" ]; then
    # The program's icon and the decision files' (icon groups 1 and 2), six pictures each.
    groups=$(grep -c '^[12] 14 /\* RT_GROUP_ICON \*/' "$work/back.rc" || true)
    pictures=$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$work/back.rc" || true)
    if [ "$groups" -eq 2 ] && [ "$pictures" -ge 12 ]; then
        echo "found: the program's icon and the decision files' ($pictures pictures)"
    else
        echo "MISSING: the program's icon and the decision files' ($groups groups, $pictures pictures)"
        missing=1
    fi
fi
if [ "$missing" -ne 0 ]; then
    echo "The compiled version record reads:"
    cat "$work/back.rc"
    exit 1
fi
if [ -n "$exe" ]; then
    echo "The version record of $exe holds the values of $version, and the program's icon."
else
    echo "The Windows version record of ww.exe $version compiles and holds its values."
fi
