#!/usr/bin/env bash
# Writes the report of the first worked example (tools/report_sample.cpp) as PDF and HTML, and
# pictures the PDF's first page into docs/screenshots/report.png for the user's guide. With a
# folder, it also keeps there, to look at: every page of the largest decision's PDF (large-N.png, from
# large.pdf) and its HTML page as a browser shows it (large-html.png, through headless Chromium).
# Usage: scripts/report-sample.sh [folder to keep the reports and their pictures in]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-}
if [ -n "$out" ]; then
    scripts/install-deps.sh chromium
else
    scripts/install-deps.sh
fi
scripts/build.sh ww_report_sample >/dev/null
if [ -z "$out" ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/ww_report_sample "$out"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/report.pdf" docs/screenshots/report
echo "docs/screenshots/report.png"
if [ -n "${1:-}" ]; then
    out=$(cd "$out" && pwd)
    pdftoppm -png -r 70 "$out/large.pdf" "$out/large"
    # A window as wide as a desktop browser's, as tall as the whole page.
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1100,9000 \
        --screenshot="$out/large-html.png" "file://$out/large.html" 2>/dev/null
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1100,2400 \
        --screenshot="$out/report-html.png" "file://$out/report.html" 2>/dev/null
    ls "$out"/*.png
fi
