#!/usr/bin/env bash
# Start-up with a large settings file: times the program from process start until its main window
# has been painted once (ww_startup_probe, the program's own entry built to end there), once with
# no ww.ini and once with a 50 MB ww.ini, all in this one run, headless. Two large files are
# tried: 50 MB of "a=1" lines and 50 MB of blank lines (the worst cases for a line-by-line reader).
# Reports medians of wall time and peak memory (RSS), the wall-time ratio file / no file, and the
# peak memory beyond the no-file run as a multiple of the file's size.
# Usage: scripts/bench-bigini.sh [runs, default 7]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh time
scripts/build.sh ww_startup_probe >/dev/null
runs=${1:-7}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/Weighwise"
ini=$XDG_CONFIG_HOME/Weighwise/ww.ini
size=$((50 * 1000 * 1000))

# Prints "<median wall seconds> <median peak RSS KiB>" for the probe with the current ww.ini.
measure() {
    local walls=() rsss=()
    for i in 1 2; do build/ww_startup_probe >/dev/null 2>&1; done # warm-up: caches, fonts
    for i in $(seq 1 "$runs"); do
        local start end
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$home/time.txt" build/ww_startup_probe >/dev/null 2>&1
        end=$(date +%s%N)
        walls+=("$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }')")
        rsss+=("$(tail -n 1 "$home/time.txt")")
    done
    local w r
    w=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    r=$(printf '%s\n' "${rsss[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$w $r"
}

rm -f "$ini"
none=$(measure)
echo "Start-up to first paint, median of $runs runs (offscreen):"
awk -v n="$none" 'BEGIN { split(n, N, " "); printf "  no ww.ini               %.4f s %7d KiB\n", N[1], N[2] }'

for kind in keys blank; do
    if [ "$kind" = keys ]; then
        head -c "$size" < <(yes 'a=1') >"$ini"
        label='50 MB of "a=1" lines'
    else
        head -c "$size" < <(yes '') >"$ini"
        label='50 MB of blank lines'
    fi
    with=$(measure)
    awk -v n="$none" -v w="$with" -v s="$size" -v l="$label" 'BEGIN {
        split(n, N, " "); split(w, W, " ");
        printf "  %-24s %.4f s %7d KiB | ratio wall %.2f, memory beyond no file %.2f x the file\n",
               l, W[1], W[2], W[1] / N[1], (W[2] - N[2]) * 1024 / s }'
done
rm -f "$ini"
