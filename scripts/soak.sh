#!/usr/bin/env bash
# The long soak of the whole program, headless: random user actions across all windows, with the
# decision's invariants and the expected outcome checked after every action. Prints the actions
# run, the seeds, the checks made, the time and every failure; a failure names its seed, and
# "scripts/soak.sh <actions> <seed>" replays that run alone.
# Usage: scripts/soak.sh [actions, default 100000] [first seed, default random]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ww_soak >/dev/null
export QT_QPA_PLATFORM=offscreen
exec build/ww_soak "$@"
