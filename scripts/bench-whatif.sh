#!/usr/bin/env bash
# Times a what-if change in «Почему?» (one grade changed, the copy weighed with every variant and
# tipping point, the window filled anew and painted) against one bare weighing of the same
# decision in the same run, for a small decision, 20 + 20 rows of 100-character titles and the
# largest decision; prints the medians of the given number of runs (default 21).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh ww_bench_whatif >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/ww_bench_whatif "${1:-21}"
