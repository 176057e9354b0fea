#!/usr/bin/env bash
# Start-up benchmark: times the program from process start until its main window has been painted
# once and the process has exited, beside a bare Qt program that shows one empty window and exits
# the same way, under the offscreen platform and under Xvfb. Reports medians of wall time and
# peak memory (RSS) and the ratios program / bare, all measured in this one run.
# With a second argument, the probe of another build (for example of an earlier commit:
# `git worktree add /tmp/old <commit> && (cd /tmp/old && scripts/build.sh --dir /tmp/old/build
# ww_startup_probe)`) is measured in the same run, and the program's ratios to it are printed.
# Usage: scripts/bench-startup.sh [runs, default 21] [baseline ww_startup_probe]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh time
scripts/build.sh ww_startup_probe ww_bare_startup >/dev/null
runs=${1:-21}
baseline=${2:-}
[ -n "$baseline" ] && baseline=$(realpath "$baseline")

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config

# Prints "<median wall seconds> <median peak RSS KiB>" for one command.
measure() {
    local walls=() rsss=()
    for i in 1 2 3; do "$@" >/dev/null 2>&1; done # warm-up: caches, fonts
    for i in $(seq 1 "$runs"); do
        local line
        local start end
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$home/time.txt" "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        line="$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }') $(tail -n 1 "$home/time.txt")"
        walls+=("${line% *}")
        rsss+=("${line#* }")
    done
    local w r
    w=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    r=$(printf '%s\n' "${rsss[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$w $r"
}

report() {
    local platform=$1 program bare english
    shift
    # The program in Russian on a Russian system (its own texts, Qt's Russian ones), and in
    # English on an English system (its English translation loaded).
    program=$(measure "$@" LC_ALL=ru_RU.UTF-8 build/ww_startup_probe)
    english=$(measure "$@" LC_ALL=en_US.UTF-8 build/ww_startup_probe)
    bare=$(measure "$@" build/ww_bare_startup)
    text=$(measure "$@" build/ww_bare_startup --text)
    awk -v p="$program" -v b="$bare" -v t="$text" -v name="$platform" 'BEGIN {
        split(p, P, " "); split(b, B, " "); split(t, T, " ");
        printf "%-10s program %.4f s %6d KiB | bare %.4f s %6d KiB | ratio wall %.2f, RSS %.2f\n",
               name, P[1], P[2], B[1], B[2], P[1] / B[1], P[2] / B[2]
        printf "%-10s (bare window with one line of text: %.4f s %6d KiB; program / that: wall %.2f, RSS %.2f)\n",
               "", T[1], T[2], P[1] / T[1], P[2] / T[2] }'
    awk -v e="$english" -v p="$program" -v b="$bare" -v name="$platform" 'BEGIN {
        split(e, E, " "); split(p, P, " "); split(b, B, " ");
        printf "%-10s (in English: %.4f s %6d KiB; ratio to bare wall %.2f, RSS %.2f; to Russian wall %.2f, RSS %.2f)\n",
               "", E[1], E[2], E[1] / B[1], E[2] / B[2], E[1] / P[1], E[2] / P[2] }'
    if [ -n "$baseline" ]; then
        local before
        before=$(measure "$@" LC_ALL=ru_RU.UTF-8 "$baseline")
        awk -v p="$program" -v e="$english" -v o="$before" -v name="$platform" 'BEGIN {
            split(p, P, " "); split(e, E, " "); split(o, O, " ");
            printf "%-10s (baseline build: %.4f s %6d KiB; program / baseline: wall %.2f, RSS %.2f; in English: wall %.2f, RSS %.2f)\n",
                   "", O[1], O[2], P[1] / O[1], P[2] / O[2], E[1] / O[1], E[2] / O[2] }'
    fi
}

echo "Start-up to first paint and exit, median of $runs runs after 3 warm-ups:"
QT_QPA_PLATFORM=offscreen report offscreen env

# One X server for all Xvfb runs, so that only the programs themselves are timed.
export runs home baseline
scripts/xvfb.sh bash -c "set -euo pipefail; $(declare -f measure report); report Xvfb env"
