#!/usr/bin/env bash
# Pictures every window into docs/screenshots/ under a virtual X server.
# Usage: scripts/screenshots.sh [scale factor, default 1] [--dark] [--english]
#   --dark pictures the windows in a dark palette, into docs/screenshots/dark (not kept in the
#   repository: for looking at the colours); at scale 1 the result and the explanation are copied
#   beside the light ones as result-dark.png, why-dark.png and compare-dark.png, which the user's
#   guide shows.
#   --english pictures the English interface, on an English system, into docs/screenshots/en
#   (en/dark with --dark, which the repository does not keep).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ww_screenshots >/dev/null
scale=${1:-1}
shift || true
dark=
english=
for option in "$@"; do
    case $option in
    --dark) dark=--dark ;;
    --english) english=--english ;;
    *)
        echo "screenshots.sh: unknown option $option" >&2
        exit 2
        ;;
    esac
done
out=docs/screenshots
[ "$scale" != 1 ] && out=docs/screenshots/scale-$scale
# Numbers as a Russian user sees them (Qt knows the locale without the system's locale files), or
# as an English one does.
locale=ru_RU.UTF-8
if [ -n "$english" ]; then
    out=$out/en
    locale=en_US.UTF-8
fi
[ -n "$dark" ] && out=$out/dark
LC_ALL=$locale QT_SCALE_FACTOR=$scale scripts/xvfb.sh build/ww_screenshots "$out" $dark $english
if [ -n "$dark" ] && [ "$scale" = 1 ] && [ -z "$english" ]; then
    cp "$out/result.png" docs/screenshots/result-dark.png
    cp "$out/why.png" docs/screenshots/why-dark.png
    cp "$out/step3-reset.png" docs/screenshots/step3-reset-dark.png
    cp "$out/guide.png" docs/screenshots/guide-dark.png
    cp "$out/compare.png" docs/screenshots/compare-dark.png
fi
echo "Screenshots in $out"
