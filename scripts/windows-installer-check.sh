#!/usr/bin/env bash
# Tests the Windows installer under Wine, in a Wine prefix of its own made afresh (a new user's
# machine): a silent install (/S) without administrator rights; the program's files, the Start
# menu entry and the .wwd file type in the user's registry; a decision file opened through the
# file type's open command, as a double-click runs it, shows in the installed program's main window
# and its recent list; a silent uninstall removes the program's files, its
# entry and its registry keys and leaves the user's settings and state.
# Run by scripts/windows-build.sh under a virtual X server (scripts/xvfb.sh).
# Usage: scripts/windows-installer-check.sh SETUP.EXE VERSION
set -euo pipefail
cd "$(dirname "$0")/.."
setup=$1
version=$2
out=$PWD/build-windows
wine_bin=/usr/lib/wine
export WINEPREFIX=$out/wine-install WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH # the installed program must find everything it loads in its own folder
wine=("$wine_bin/wine64")
fail() {
    echo "installer check: $*" >&2
    exit 1
}
rm -rf "$WINEPREFIX"
"${wine[@]}" wineboot -i >/dev/null 2>&1
"$wine_bin/wineserver" -w

user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | awk 'NR == 1')
home=$WINEPREFIX/drive_c/users/$user
install_dir=$home/AppData/Local/Programs/Weighwise
start_menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
user_data=$home/AppData/Local/Weighwise

# --- Silent install -------------------------------------------------------------------------------
"${wine[@]}" "$setup" /S
"$wine_bin/wineserver" -w
for f in $(cd "$out/dist/Weighwise" && find . -type f | sed 's|^\./||'); do
    [ -f "$install_dir/$f" ] || fail "the install lacks $f"
done
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"
[ -f "$start_menu/Weighwise.lnk" ] || fail "no Start menu entry"
echo "Installed silently into $(echo "${install_dir#$WINEPREFIX/drive_c/}" | tr / '\\') with a Start menu entry."

progid=$("${wine[@]}" reg query 'HKCU\Software\Classes\.wwd' /ve 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *(Default) *REG_SZ *//p; s/^ *<[^>]*> *REG_SZ *//p' | awk 'NR == 1')
[ "$progid" = Weighwise.Decision ] || fail ".wwd is registered as '$progid', not Weighwise.Decision"
command=$("${wine[@]}" reg query 'HKCU\Software\Classes\Weighwise.Decision\shell\open\command' /ve \
    2>/dev/null | tr -d '\r' | grep -o '"[^"]*\\ww.exe" "%1"' || true)
[ -n "$command" ] || fail "the file type has no open command with ww.exe"
icon=$("${wine[@]}" reg query 'HKCU\Software\Classes\Weighwise.Decision\DefaultIcon' /ve \
    2>/dev/null | tr -d '\r' | grep -o '"[^"]*ww.exe",1' || true)
[ -n "$icon" ] || fail "the file type has no icon of ww.exe"
shown_version=$("${wine[@]}" reg query \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Weighwise' /v DisplayVersion \
    2>/dev/null | tr -d '\r' | sed -n 's/^ *DisplayVersion *REG_SZ *//p')
[ "$shown_version" = "$version" ] || fail "the uninstall entry names version '$shown_version'"
echo ".wwd is registered for this user: $command, icon $icon; the uninstall entry names $version."

# --- A decision file opened through its type ------------------------------------------------------
documents=$home/Documents
mkdir -p "$documents"
sample="$documents/Купить дачу.wwd"
cat >"$sample" <<'JSON'
{
    "description": "Купить дачу\nза городом",
    "format": "weighwise-decision",
    "minuses": [ { "priority": "одинаковый", "probability": "достоверно", "title": "Дорога" } ],
    "pluses": [ { "priority": "одинаковый", "probability": "высокая", "title": "Свежий воздух" } ],
    "step3": { "minusNumber": "", "plusNumber": "" },
    "version": 1
}
JSON
# Explorer runs the type's open command with the file for %1. Wine's own shell does not see a type
# registered for one user only (its HKEY_CLASSES_ROOT holds the machine's types alone), so the
# command is taken from the user's registry and run as Explorer would run it.
program=${command%%\" \"%1\"}
program=${program#\"}
"${wine[@]}" "$program" "C:\\users\\$user\\Documents\\Купить дачу.wwd" >/dev/null 2>&1 &
# The main window's title names the file once it is open (Wine gives its windows their titles on
# the X server), and the recent list in the user's state folder holds it.
opened=0
for _ in $(seq 1 300); do
    # grep -c reads to the end: with pipefail, an early end of grep -q would break the pipe.
    if [ "$( (xwininfo -root -tree 2>/dev/null || true) | grep -c '"Купить дачу — Weighwise')" -gt 0 ]; then
        opened=1
        break
    fi
    sleep 0.2
done
titles=$( (xwininfo -root -tree 2>/dev/null || true) | grep -o '"[^"]*Weighwise[^"]*"' | sort -u |
    tr '\n' ' ' || true)
"$wine_bin/wineserver" -k 2>/dev/null || true
"$wine_bin/wineserver" -w 2>/dev/null || true
[ "$opened" -eq 1 ] || fail "no main window showed the opened file (windows: ${titles:-none})"
grep -q 'Documents/Купить дачу.wwd' "$user_data/state.json" ||
    fail "the recent list does not hold the opened file: $(cat "$user_data/state.json" 2>/dev/null)"
echo "The file type's open command showed the file in the installed program: $titles"

# --- Silent uninstall -----------------------------------------------------------------------------
# Some settings of the user's own, which must stay.
printf '[Priority]\niKW2=3\n' >"$user_data/ww.ini"
"${wine[@]}" "$install_dir/uninstall.exe" /S
"$wine_bin/wineserver" -w
# The uninstaller runs from a copy of itself in the temporary folder and ends before its copy.
for _ in $(seq 1 100); do
    [ -e "$install_dir" ] || break
    sleep 0.1
done
if [ -e "$install_dir" ]; then
    fail "the uninstall left $(cd "$install_dir" && find . | tr '\n' ' ')"
fi
[ ! -e "$start_menu/Weighwise.lnk" ] || fail "the Start menu entry stayed"
for key in 'HKCU\Software\Classes\.wwd' 'HKCU\Software\Classes\Weighwise.Decision' \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Weighwise' 'HKCU\Software\Weighwise'; do
    if "${wine[@]}" reg query "$key" >/dev/null 2>&1; then
        fail "the uninstall left the registry key $key"
    fi
done
[ -f "$user_data/ww.ini" ] && [ -f "$user_data/state.json" ] && [ -f "$sample" ] ||
    fail "the uninstall took the user's settings, state or decision"
"$wine_bin/wineserver" -k 2>/dev/null || true
echo "Uninstalled silently: the program's files, entry and keys are gone; the settings, the state and the decision stay."
