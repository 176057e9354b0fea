#!/usr/bin/env bash
# Comparing nine decisions of 20 + 20 rows (and nine of the largest a file may hold): the files
# read and weighed, the window «Сравнение решений» filled and painted, headless. Times each against
# one decision read and explained in the same run, prints the medians and their ratios, and fails
# when nine ordinary decisions take half a second or more to open in the window.
# Usage: scripts/bench-compare.sh [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh ww_bench_compare >/dev/null
QT_QPA_PLATFORM=offscreen build/ww_bench_compare "$@"
