#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds Weighwise into build/.
# Usage: scripts/setup.sh [extra Debian packages...]
set -euo pipefail
cd "$(dirname "$0")/.."

# xvfb and xauth: one test runs under a virtual X server as well (tst_transitions_x11).
packages=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # A fresh machine has empty package lists: refresh them before the first install.
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
