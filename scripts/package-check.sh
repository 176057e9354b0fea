#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry and the AppStream metainfo, installs the
# package with apt-get and starts the installed program under a virtual X server to check that
# its main window comes up. Then checks that the desktop knows the decision files: the installed
# file type, its icons and the desktop entry's claim on it, that the MIME database gives a ".wwd"
# file that type and the program, and that the installed program opens one given to it as the
# desktop gives it (tests/atspi/open_check.py reads the description it shows over the
# accessibility bus).
set -euo pipefail
cd "$(dirname "$0")/.."
# shared-mime-info and desktop-file-utils rebuild their caches when the package is installed (dpkg
# triggers); gio (libglib2.0-bin) reads them as a file manager does.
scripts/install-deps.sh desktop-file-utils appstream dpkg-dev file x11-utils shared-mime-info \
    libglib2.0-bin dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
# The package is made from the normal build; CPack installs it under /usr and strips the binary.
scripts/build.sh
# The configure writes the desktop entry, the metainfo and the file type, named after the
# application id.
desktop=$(ls build/packaging/*.desktop)
metainfo=$(ls build/packaging/*.metainfo.xml)
app_id=$(basename "$desktop" .desktop)
# The decision files' type, as the configure wrote it, and its icon's name.
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "build/packaging/$app_id.xml")
mime_icon=${mime_type//\//-}
if [ -z "$mime_type" ]; then
    echo "build/packaging/$app_id.xml names no MIME type" >&2
    exit 1
fi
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
# Printing is a module of its own, loaded on the first print from the program's library folder:
# the program does not load Qt's print support when it starts.
module=$(dpkg -L weighwise | grep '/weighwise/libwwprint\.so$' || true)
if [ -z "$module" ] || ! nm -D --defined-only "$module" | grep -q ' wwRunPrintDialog$'; then
    echo "The package has no print module with its entry point" >&2
    exit 1
fi
if ldd /usr/bin/ww | grep -q PrintSupport; then
    echo "The installed program loads Qt's print support at start-up" >&2
    exit 1
fi
echo "The print module is installed as $module; the program does not link Qt's print support."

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

fail() {
    echo "$*" >&2
    exit 1
}
require_file() {
    [ -f "$1" ] || fail "The package did not install $1"
}

# The file type, its icons (the program's own pictures) and the desktop entry's claim on it.
require_file "/usr/share/mime/packages/$app_id.xml"
require_file "/usr/share/icons/hicolor/scalable/mimetypes/$mime_icon.svg"
cmp -s "/usr/share/icons/hicolor/scalable/mimetypes/$mime_icon.svg" \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
    fail "The scalable icon of $mime_type is not the program's"
for size in 16 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x$size/mimetypes/$mime_icon.png
    require_file "$icon"
    cmp -s "$icon" "/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" ||
        fail "The $size-pixel icon of $mime_type is not the program's"
done
installed_desktop=/usr/share/applications/$app_id.desktop
desktop-file-validate "$installed_desktop"
grep -qx "MimeType=$mime_type;" "$installed_desktop" ||
    fail "The installed desktop entry does not claim $mime_type"
grep -qx 'Exec=ww %f' "$installed_desktop" ||
    fail "The installed desktop entry does not hand the program the file it opens (Exec=ww %f)"
echo "The package installs the type $mime_type, its icons and the desktop entry's claim on it."

# A decision file of the format the program writes, with a two-line Cyrillic description and one
# row in each list. gio and the program get a home of their own: nothing of the user's own
# settings or file associations is read or changed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sample="$work/Купить дачу.wwd"
cat >"$sample" <<'JSON'
{
    "description": "Купить дачу\nза городом",
    "format": "weighwise-decision",
    "minuses": [
        {
            "priority": "одинаковый",
            "probability": "достоверно",
            "title": "Дорога"
        }
    ],
    "pluses": [
        {
            "priority": "одинаковый",
            "probability": "высокая",
            "title": "Свежий воздух"
        }
    ],
    "step3": {
        "minusNumber": "",
        "plusNumber": ""
    },
    "version": 1
}
JSON
mkdir "$work/home"
in_home=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache")

# The MIME database, rebuilt by shared-mime-info's trigger, gives the file our type and icon; the
# desktop entries' cache, rebuilt by desktop-file-utils' trigger, offers the program for it.
gio_attribute() {
    "${in_home[@]}" gio info -a "$1" "$sample" | sed -n "s/^ *$1: //p"
}
content_type=$(gio_attribute standard::content-type)
[ "$content_type" = "$mime_type" ] ||
    fail "gio gives the sample decision file the type '$content_type', not $mime_type"
icons=$(gio_attribute standard::icon)
[ "${icons%%,*}" = "$mime_icon" ] ||
    fail "gio gives the sample decision file the icons '$icons', not $mime_icon first"
handlers=$(sed -n "s|^$mime_type=||p" /usr/share/applications/mimeinfo.cache)
case ";$handlers" in
*";$app_id.desktop;"*) ;;
*) fail "/usr/share/applications/mimeinfo.cache does not offer $app_id.desktop for $mime_type" ;;
esac
"${in_home[@]}" gio mime "$mime_type" |
    awk -v entry="$app_id.desktop" '$1 == entry { found = 1 } END { exit !found }' ||
    fail "gio does not list $app_id.desktop among the applications for $mime_type"
echo "A .wwd file has the type $mime_type and the icon $mime_icon, and the program is offered for it."

# The installed program, given the file as the desktop entry gives it (%f), must show its
# description in the main window.
"${in_home[@]}" timeout 120 scripts/xvfb.sh dbus-run-session -- bash -c '
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    /usr/bin/python3 tests/atspi/open_check.py /usr/bin/ww "$1"' open-check "$sample" ||
    fail "The installed program did not show the description of the decision file it opened"
