#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine: what building and testing Weighwise needs, and
# the extra Debian packages given. Builds nothing (scripts/build.sh does). apt-get runs as root,
# through sudo for anyone else.
# Usage: scripts/install-deps.sh [--with CHECK]... [extra Debian packages...]
#   --with adds what one of the checks needs: sanitizers (and the fuzz targets), winres, package,
#   atspi, windows. CI asks for every check at once, so that one apt-get run installs all of it.
set -euo pipefail

# xvfb: one test runs under a virtual X server as well (tst_transitions_x11, scripts/xvfb.sh).
# poppler-utils: the report test reads the PDF back (pdftotext, pdfimages).
# qt6-tools-dev, qt6-l10n-tools: Qt Linguist's CMake functions, lupdate and lrelease (the
# interface's English texts are compiled at build time).
packages=(g++ cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-dejavu-extra xvfb poppler-utils)

# What each check needs beyond the build and the tests.
# sanitizers: clang with its sanitizer and libFuzzer runtimes, and LLVM's linker
# (scripts/asan-build.sh).
sanitizers=(clang-14 libclang-rt-14-dev lld-14)
# winres: MinGW's windres reads the Windows version record back (scripts/check-winres.sh).
winres=(binutils-mingw-w64-x86-64)
# package (scripts/package-check.sh): shared-mime-info and desktop-file-utils rebuild their caches
# when the package is installed (dpkg triggers); gio (libglib2.0-bin) reads them as a file manager
# does; lintian is Debian's package checker; man-db reads and checks the manual page; the
# accessibility bus opens a decision file in the installed program.
package=(desktop-file-utils appstream dpkg-dev file x11-utils shared-mime-info libglib2.0-bin
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 lintian man-db)
# atspi: the accessibility bus, the Orca screen reader and key presses (scripts/atspi-check.sh).
atspi=(dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 orca xdotool)

# windows (scripts/windows-build.sh): MinGW-w64's compiler with the posix thread model (Qt needs the
# C++ library's threads), dpkg-source to unpack Qt's source package, Wine (64-bit programs only)
# with its own fonts, the virtual X server the tests draw on, NSIS for the installer, icotool for
# the program's icon, zip for the portable archive and xwininfo (x11-utils) to find the installed
# program's window.
windows=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev wine64 fonts-wine xvfb nsis
    icoutils zip unzip x11-utils)

while [ $# -gt 0 ]; do
    case $1 in
    --with)
        case $2 in
        sanitizers) packages+=("${sanitizers[@]}") ;;
        winres) packages+=("${winres[@]}") ;;
        package) packages+=("${package[@]}") ;;
        atspi) packages+=("${atspi[@]}") ;;
        windows) packages+=("${windows[@]}") ;;
        *)
            echo "install-deps.sh: no check named $2" >&2
            exit 2
            ;;
        esac
        shift 2
        ;;
    *)
        packages+=("$1")
        shift
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
# A fresh machine has empty package lists: refresh them before the first install.
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
