#!/usr/bin/env bash
# Times the report of the largest decisions the program takes against the report of a small one,
# all measured in this one run, each in a process of its own (so its peak memory is its own):
#   titles       20 + 20 rows, every title 32,767 characters of one long word
#   words        20 + 20 rows, every title 32,767 characters of short words
#   description  a description of 340,000 lines of one letter (a decision file of 1 MiB)
# For each: the seconds to make the report in memory, its size, the peak memory of the process,
# and the ratios to the small report (the small one: the median of 5 runs).
# Usage: scripts/bench-report.sh [pdf|html|both, default both] [decisions..., default all three]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh time
scripts/build.sh ww_bench_report >/dev/null
formats=${1:-both}
shift || true
decisions=("$@")
[ ${#decisions[@]} -eq 0 ] && decisions=(titles words description)
[ "$formats" = both ] && formats="pdf html"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

# Prints "<seconds> <bytes> <peak RSS KiB>" for one report.
measure() {
    /usr/bin/time -f '%M' -o "$work/time.txt" build/ww_bench_report "$1" "$2" >"$work/out.txt" 2>"$work/err.txt" \
        || { cat "$work/err.txt" >&2; exit 1; }
    echo "$(cat "$work/out.txt") $(tail -n 1 "$work/time.txt")"
}

for format in $formats; do
    build/ww_bench_report small "$format" >/dev/null 2>&1 # warm-up: caches, fonts
    smalls=()
    for i in 1 2 3 4 5; do smalls+=("$(measure small "$format")"); done
    small=$(printf '%s\n' "${smalls[@]}" | sort -g | sed -n 3p)
    awk -v s="$small" -v f="$format" 'BEGIN { split(s, S, " ");
        printf "%-4s %-12s %8.3f s %10d bytes %8d KiB\n", f, "small", S[1], S[2], S[3] }'
    for decision in "${decisions[@]}"; do
        line=$(measure "$decision" "$format")
        awk -v l="$line" -v s="$small" -v f="$format" -v d="$decision" 'BEGIN {
            split(l, L, " "); split(s, S, " ");
            printf "%-4s %-12s %8.3f s %10d bytes %8d KiB | ratio to small: time %.1f, memory %.2f\n",
                   f, d, L[1], L[2], L[3], L[1] / S[1], L[3] / S[3] }'
    done
done
