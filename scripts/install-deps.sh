#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine: what building and testing Weighwise needs, and
# the extra Debian packages given. Builds nothing (scripts/build.sh does). apt-get runs as root,
# through sudo for anyone else.
# Usage: scripts/install-deps.sh [extra Debian packages...]
set -euo pipefail

# xvfb: one test runs under a virtual X server as well (tst_transitions_x11, scripts/xvfb.sh).
# poppler-utils: the report test reads the PDF back (pdftotext, pdfimages).
packages=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra
    xvfb poppler-utils "$@")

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
