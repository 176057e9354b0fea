#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry and the AppStream metainfo, installs the
# package with apt-get and starts the installed program under a virtual X server to check that
# its main window comes up.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh desktop-file-utils appstream dpkg-dev file x11-utils
# The package is made from the normal build; CPack installs it under /usr and strips the binary.
scripts/build.sh
# The configure writes the desktop entry and the metainfo, named after the application id.
desktop=$(ls build/packaging/*.desktop)
metainfo=$(ls build/packaging/*.metainfo.xml)
app_id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/weighwise_*.deb | head -n 1)
echo "Built $deb"

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
test -x /usr/bin/ww
test -f "/usr/share/applications/$app_id.desktop"
test -f "/usr/share/metainfo/$app_id.metainfo.xml"
test -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"

# The installed program, started as a user would, must show its main window.
home=$(mktemp -d)
found=$(HOME=$home XDG_CONFIG_HOME=$home/.config scripts/xvfb.sh sh -c '
    /usr/bin/ww & pid=$!
    for i in $(seq 1 50); do
        sleep 0.2
        if xwininfo -root -tree | grep -q "\"Weighwise v1.1\""; then echo found; break; fi
    done
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true')
rm -rf "$home"
if [ "$found" != found ]; then
    echo "The installed program did not show its main window" >&2
    exit 1
fi
echo "The installed program shows its main window."
