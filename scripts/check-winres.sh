#!/usr/bin/env bash
# Checks the version record of the Windows build without a Windows machine. Every configure writes
# build/ww.rc from packaging/ww.rc.in with the project's version (a Windows build links it into
# ww.exe). This compiles it with MinGW's windres into the object a MinGW build would link, reads
# that object back, and checks that it holds the file version, the product name, the internal name
# and the file name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with winres
scripts/build.sh --configure-only
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian's MinGW binutils come without MinGW's gcc, windres's usual preprocessor; the resource
# includes no header, so the host's preprocessor gives the same text.
x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED \
    -i build/ww.rc -O coff -o "$work/ww.o"
x86_64-w64-mingw32-windres -J coff -i "$work/ww.o" -O rc -o "$work/back.rc"

expected=(
    "FILEVERSION ${version//./, }"
    "PRODUCTVERSION ${version//./, }"
    "VALUE \"FileVersion\", \"$version\""
    'VALUE "ProductName", "Weighwise"'
    'VALUE "InternalName", "ww"'
    'VALUE "OriginalFilename", "ww.exe"'
)
missing=0
for line in "${expected[@]}"; do
    if sed 's/^ *//' "$work/back.rc" | grep -qxF "$line"; then
        echo "found: $line"
    else
        echo "MISSING: $line"
        missing=1
    fi
done
if [ "$missing" -ne 0 ]; then
    echo "The compiled version record reads:"
    cat "$work/back.rc"
    exit 1
fi
echo "The Windows version record of ww.exe $version compiles and holds its values."
