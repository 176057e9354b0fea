#!/usr/bin/env bash
# Runs ./test.sh (install, build, every test) once in each environment named, so that a test that
# depends on the locale, on HOME or on how fast the machine is fails here and not on the next
# fresh machine. Each environment starts from the machine's environment with every locale
# variable removed (LANG, LANGUAGE, LC_*), then sets its own; a fresh HOME is an empty folder,
# with the XDG folders unset so that they follow it.
# Usage: scripts/test-environments.sh [--load] [ENVIRONMENT...] [-- ctest options...]
#   c            LANG=C.UTF-8 (a fresh Debian's default), fresh HOME, all cores
#   unset        no LANG at all (the C locale), all cores
#   ru-one-core  LANG=ru_RU.UTF-8, fresh HOME, pinned to the first core
#   en           LANG=en_US.UTF-8, fresh HOME, all cores
#   c-one-core   LANG=C.UTF-8, fresh HOME, pinned to the first core
#   With no environment named, all of them. --load runs the tests beside a busy loop on every
#   core, to shake out waits that count on a quick answer.
#   Options after -- go to ctest (after test.sh's own: a later --parallel wins).
set -euo pipefail
cd "$(dirname "$0")/.."

all=(c unset ru-one-core en c-one-core)
load=0
names=()
ctest_options=()
while [ $# -gt 0 ]; do
    case $1 in
    --load)
        load=1
        shift
        ;;
    --)
        shift
        ctest_options=("$@")
        break
        ;;
    *)
        names+=("$1")
        shift
        ;;
    esac
done
[ ${#names[@]} -eq 0 ] && names=("${all[@]}")

# The locales these environments use: Debian's `locales` package holds their sources, and
# localedef compiles those missing (a fresh machine has C.UTF-8 alone).
scripts/install-deps.sh locales
need_locale() {
    local name=$1 # e.g. ru_RU.UTF-8
    if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        echo "Generating the locale $name"
        "${sudo[@]}" localedef -i "${name%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$name"
    fi
}
for name in "${names[@]}"; do
    case $name in
    ru-one-core) need_locale ru_RU.UTF-8 ;;
    en) need_locale en_US.UTF-8 ;;
    c | unset | c-one-core) ;;
    *)
        echo "test-environments.sh: no environment named $name" >&2
        exit 2
        ;;
    esac
done
# Built once, in the machine's own environment: each run below then only tests.
scripts/build.sh >/dev/null

busy=()
stop_load() {
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_load EXIT
if [ "$load" -eq 1 ]; then
    # One on each core, so that a run pinned to one core shares it too.
    for core in $(seq 0 $(($(nproc) - 1))); do
        taskset -c "$core" bash -c 'while :; do :; done' &
        busy+=($!)
    done
fi

# The machine's environment without any locale variable.
unset_locale=(-u LANG -u LANGUAGE)
while IFS='=' read -r variable _; do
    case $variable in LC_*) unset_locale+=(-u "$variable") ;; esac
done < <(env)

failed=()
for name in "${names[@]}"; do
    case $name in
    c | c-one-core) settings=(LANG=C.UTF-8) ;;
    ru-one-core) settings=(LANG=ru_RU.UTF-8) ;;
    en) settings=(LANG=en_US.UTF-8) ;;
    unset) settings=() ;;
    esac
    home=
    unset_home=()
    if [ "$name" != unset ]; then
        home=$(mktemp -d)
        unset_home=(-u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME
            -u XDG_RUNTIME_DIR)
        settings+=(HOME="$home")
    fi
    cores=()
    case $name in *one-core) cores=(taskset -c 0) ;; esac
    # env takes the variables to remove before those to set.
    run=("${cores[@]}" env "${unset_locale[@]}" "${unset_home[@]}" "${settings[@]}")
    echo "=== tests: $name: ${cores[*]:-all cores} ${settings[*]:-no LANG}"
    start=$SECONDS
    if "${run[@]}" ./test.sh "${ctest_options[@]}"; then
        echo "=== tests: $name passed in $((SECONDS - start)) s"
    else
        echo "=== tests: $name FAILED after $((SECONDS - start)) s"
        failed+=("$name")
    fi
    [ -n "$home" ] && rm -rf "$home"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed in: ${failed[*]}"
    exit 1
fi
echo "Passed in every environment: ${names[*]}"
