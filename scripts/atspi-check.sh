#!/usr/bin/env bash
# Checks over the AT-SPI accessibility bus, the way a screen reader sees the program, that every
# control a user can reach in every window has a name and that the main window's menus list their
# entries, and has the Orca screen reader speak those entries (tests/atspi/atspi_check.py): first
# with the program in Russian, then in English, failing if either fails.
# Installs what is missing, builds, and runs both checks under one virtual X server with its own
# session D-Bus and accessibility bus. They run one after the other: Orca refuses to start while
# another Orca of the same user runs, even on another display.
# Usage: scripts/atspi-check.sh [--dump] [--no-orca] [--orca-log FILE]
#   --dump prints every window's accessible tree, --no-orca leaves Orca out, --orca-log keeps
#   the debug file of the last Orca started (the English check's).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with atspi
scripts/build.sh ww_screenshots
# Debian's Python, whatever python3 comes first on the PATH: the gi bindings belong to it.
# The bus launcher keeps its settings in memory: when Orca turns the accessibility bus on, the
# launcher would otherwise record "toolkit-accessibility" in the user's own settings (dconf).
timeout 240 scripts/xvfb.sh dbus-run-session -- bash -c '
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    status=0
    echo "-- the check in Russian"
    /usr/bin/python3 tests/atspi/atspi_check.py build/ww_screenshots "$@" || status=1
    echo "-- the check in English"
    /usr/bin/python3 tests/atspi/atspi_check.py build/ww_screenshots --english "$@" || status=1
    exit $status' atspi-check "$@"
