#!/usr/bin/env bash
# Pictures every window into docs/screenshots/ under a virtual X server.
# Usage: scripts/screenshots.sh [scale factor, default 1] [--dark]
#   --dark pictures the windows in a dark palette, into docs/screenshots/dark (not kept in the
#   repository: for looking at the colours); at scale 1 the result and the explanation are copied
#   beside the light ones as result-dark.png and why-dark.png, which the README shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ww_screenshots >/dev/null
scale=${1:-1}
dark=${2:-}
out=docs/screenshots
[ "$scale" != 1 ] && out=docs/screenshots/scale-$scale
[ "$dark" = --dark ] && out=$out/dark
# Numbers as a Russian user sees them (Qt knows the locale without the system's locale files).
LC_ALL=ru_RU.UTF-8 QT_SCALE_FACTOR=$scale scripts/xvfb.sh build/ww_screenshots "$out" $dark
if [ "$dark" = --dark ] && [ "$scale" = 1 ]; then
    cp "$out/result.png" docs/screenshots/result-dark.png
    cp "$out/why.png" docs/screenshots/why-dark.png
fi
echo "Screenshots in $out"
