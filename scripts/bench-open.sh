#!/usr/bin/env bash
# Opening the largest decision file the program accepts (every list full, every text at its
# longest, the longest description on one unbroken line): the file read and checked, the
# decision entered into the windows, the main window, both list windows and the result window
# painted. Times it against opening a small ordinary decision, both in this run, headless, and
# prints both medians and their ratio.
# Usage: scripts/bench-open.sh [runs, default 5] | scripts/bench-open.sh --line N [runs]
#   --line N: a small decision whose description is one unbroken line of N characters instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh ww_bench_open >/dev/null
QT_QPA_PLATFORM=offscreen build/ww_bench_open "$@"
