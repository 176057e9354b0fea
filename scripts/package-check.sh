#!/usr/bin/env bash
# Builds the Debian package, validates the desktop entry, the AppStream metainfo and the manual
# page, holds the package to Debian's checker (lintian), installs the package with apt-get, reads
# the installed manual page and starts the installed program under a virtual X server to check that
# its main window comes up. Then checks that the desktop knows the decision files: the installed
# file type, its icons and the desktop entry's claim on it, that the MIME database gives a ".wwd"
# file that type and the program, and that the installed program opens one given to it as the
# desktop gives it (tests/atspi/open_check.py reads the description it shows over the
# accessibility bus).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with package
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
# The manual page: man reports every problem groff finds in it (none is allowed), and lexgrog
# reads its NAME section as the manual's index (whatis, apropos) will.
warnings=$(man --warnings -l packaging/ww.1 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    printf 'packaging/ww.1 has problems:\n%s\n' "$warnings" >&2
    exit 1
fi
lexgrog packaging/ww.1
# The package's folders get the modes CPack makes them with, so under the usual umask: rwxr-xr-x.
(cd build && umask 022 && cpack -G DEB >/dev/null)
deb=$(ls -t build/weighwise_*.deb | head -n 1)
echo "Built $deb"

# Debian's own checker. Any error fails the check, and so does any warning but those named here;
# docs/development.md ("The Debian package") gives the reason each named one stays. Information
# tags are shown and do not fail it.
lintian_kept_warnings=()
lintian_suppress=()
if [ ${#lintian_kept_warnings[@]} -gt 0 ]; then
    lintian_suppress=(--suppress-tags "$(IFS=,; echo "${lintian_kept_warnings[*]}")")
fi
lintian --fail-on error,warning --display-info "${lintian_suppress[@]}" "$deb" ||
    { echo "lintian finds errors or warnings in $deb" >&2; exit 1; }
echo "lintian finds no error and no warning in $deb."

# The package's changelog names the version the package carries, and the package has no maintainer
# scripts: the caches are rebuilt by other packages' triggers, and CPack adds ldconfig scripts only
# for a library in the linker's folders.
package_version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [ "$changelog_version" != "$package_version" ]; then
    echo "packaging/changelog starts with version $changelog_version; the package is $package_version" >&2
    exit 1
fi
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$' || true)
if [ -n "$scripts" ]; then
    printf 'The package has maintainer scripts or other control files:\n%s\n' "$scripts" >&2
    exit 1
fi
echo "The changelog is of version $package_version; the package has no maintainer scripts."

# The package's description tells of both interface languages.
description=$(dpkg-deb -f "$deb" Description)
for language in Russian English; do
    if ! grep -q "$language" <<<"$description"; then
        printf "The package's description does not name the %s interface:\n%s\n" "$language" \
            "$description" >&2
        exit 1
    fi
done
echo "The package's description names the Russian and the English interface."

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

# The manual page, as man finds it: "man ww". A minimal Debian image may tell dpkg not to unpack
# manual pages (path-exclude in /etc/dpkg/dpkg.cfg.d/); there the installed page is missing
# although dpkg lists it, so the page is read from the package itself instead, and the check says
# so.
manpage=/usr/share/man/man1/ww.1.gz
dpkg -L weighwise | grep -qx "$manpage" || { echo "The package does not install $manpage" >&2; exit 1; }
if [ -f "$manpage" ]; then
    shown=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man ww 2>&1) ||
        { printf '"man ww" fails:\n%s\n' "$shown" >&2; exit 1; }
    how='"man ww"'
else
    excludes=$(grep -hs '^path-exclude' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/* || true)
    if ! grep -q '/usr/share/man' <<<"$excludes"; then
        echo "The package lists $manpage, but it is not installed" >&2
        exit 1
    fi
    echo "dpkg here does not unpack manual pages ($(tr '\n' ' ' <<<"$excludes")): reading the page from the package."
    shown=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ".$manpage" | gunzip |
        MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man -l - 2>&1)
    how="the package's $manpage"
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES; do
    grep -qx "$section" <<<"$shown" || { echo "$how shows no $section section" >&2; exit 1; }
done
grep -q '^ *ww - weigh the pluses of a decision' <<<"$shown" ||
    { echo "$how does not show the manual page of ww" >&2; exit 1; }
echo "$how shows the manual page of ww."

# The guide the program shows («Справка»), in both languages, as docs/ holds it.
for lang in ru en; do
    guide=/usr/share/doc/weighwise/guide_$lang.md.gz
    dpkg -L weighwise | grep -qx "$guide" || { echo "The package does not install $guide" >&2; exit 1; }
    if ! dpkg-deb --fsys-tarfile "$deb" | tar -xO ".$guide" | gunzip | cmp -s - "docs/guide_$lang.md"; then
        echo "The package's $guide is not docs/guide_$lang.md" >&2
        exit 1
    fi
done
echo "The package installs the guide in Russian and English."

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
grep -qx 'Exec=ww %F' "$installed_desktop" ||
    fail "The installed desktop entry does not hand the program the files it opens (Exec=ww %F)"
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

# The installed program, given the file as the desktop entry gives it (%F, one file), must show its
# description in the main window: on a Russian system in Russian, on an English one in English.
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    "${in_home[@]}" LC_ALL=$locale timeout 120 scripts/xvfb.sh dbus-run-session -- bash -c '
        GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        trap "kill $launcher 2>/dev/null" EXIT
        /usr/bin/python3 tests/atspi/open_check.py /usr/bin/ww "$1"' open-check "$sample" ||
        fail "The installed program ($locale) did not show the description of the decision file it opened"
done
