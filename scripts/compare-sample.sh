#!/usr/bin/env bash
# Writes the report of a sample comparison (tools/compare_sample.cpp) as PDF and HTML into a
# folder, with every page of the PDF pictured (compare-N.png) and the HTML page as headless
# Chromium shows it (compare-html.png), to look at.
# Usage: scripts/compare-sample.sh <folder> [ru|en]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/compare-sample.sh <folder> [ru|en]}
scripts/install-deps.sh chromium
scripts/build.sh ww_compare_sample >/dev/null
mkdir -p "$out"
out=$(cd "$out" && pwd)
QT_QPA_PLATFORM=offscreen build/ww_compare_sample "$out" "${2:-ru}"
pdftoppm -png -r 70 "$out/compare.pdf" "$out/compare"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1100,1400 \
    --screenshot="$out/compare-html.png" "file://$out/compare.html" 2>/dev/null
ls "$out"/*.png
