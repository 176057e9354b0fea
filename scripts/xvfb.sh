#!/usr/bin/env bash
# Runs a command under a virtual X server of its own (Xvfb, 1280x1024 at 24 bits, no window
# manager) and ends the server after it; the command's exit code is the script's. Qt programs in
# it draw on that server (QT_QPA_PLATFORM=xcb). The one way the scripts and the tests start one.
# Usage: scripts/xvfb.sh command [arguments...]
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi

work=$(mktemp -d)
# Xvfb takes a free display itself and writes its number once it accepts connections; -noreset
# keeps it from starting over each time its last client goes.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 143' INT TERM
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$work/log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
display=$(head -n 1 "$work/display")
if [ -z "$display" ]; then
    echo "Xvfb gave no display" >&2
    exit 1
fi

status=0
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
