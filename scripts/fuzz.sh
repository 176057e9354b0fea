#!/usr/bin/env bash
# Builds the libFuzzer targets (in build-asan/, with clang, ASan and UBSan) and runs each for a
# bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/asan-build.sh fuzz_ini fuzz_convert fuzz_decisionfile fuzz_userstate
for target in fuzz_ini fuzz_convert fuzz_decisionfile fuzz_userstate; do
    corpus=build-asan/corpus/$target
    mkdir -p "$corpus"
    cp -n fuzz/seeds/$target/* "$corpus"/ 2>/dev/null || true
    echo "== $target for ${seconds}s"
    build-asan/$target -max_total_time="$seconds" -print_final_stats=1 "$corpus" 2>&1 \
        | grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|Done)' || true
    # libFuzzer leaves crash-* files in the working folder when it finds something.
    if ls crash-* leak-* timeout-* >/dev/null 2>&1; then
        echo "$target found a failing input:"; ls crash-* leak-* timeout-* 2>/dev/null
        exit 1
    fi
done
