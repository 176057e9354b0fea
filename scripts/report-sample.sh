#!/usr/bin/env bash
# Writes the report of the first worked example (tools/report_sample.cpp) as PDF and HTML, and
# pictures the PDF's first page into docs/screenshots/report.png for the README.
# Usage: scripts/report-sample.sh [folder to keep report.pdf and report.html in]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ww_report_sample >/dev/null
out=${1:-}
if [ -z "$out" ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/ww_report_sample "$out"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/report.pdf" docs/screenshots/report
echo "docs/screenshots/report.png"
