#!/usr/bin/env bash
# Installs what is missing, builds Weighwise and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The test programs are independent of each other: as many at once as there are cores.
ctest --test-dir build --output-on-failure --timeout 300 --parallel "$(nproc)" "$@"
