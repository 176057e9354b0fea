#!/usr/bin/env bash
# Counts the instructions of one CalculateDecision on full lists (20 pluses, 20 minuses, custom
# texts among the list words) with callgrind: a count, not a time, so it repeats on a busy
# machine. Prints instructions per call, averaged over the given number of calls (default 1000).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh valgrind
scripts/build.sh ww_bench_calc >/dev/null
calls=${1:-1000}
out=$(mktemp -d)
valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    --toggle-collect='CalculateDecision()' build/ww_bench_calc "$calls" 2>"$out/log" >/dev/null
total=$(grep -E '^summary:|^totals:' "$out/cg.out" | head -n 1 | awk '{print $2}')
rm -rf "$out"
echo "CalculateDecision on 20 + 20 rows: $total instructions in $calls calls, $((total / calls)) per call"
