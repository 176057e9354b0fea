#!/usr/bin/env bash
# Configures and builds Weighwise with Ninja: into build/ as a Release build unless told otherwise.
# Installs nothing (scripts/install-deps.sh does).
# Usage: scripts/build.sh [--dir DIR] [--configure-only] [-DNAME=VALUE...] [targets...]
#   With no targets everything is built; -D options go to the configure and override the
#   Release build type.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
configure_only=0
options=()
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --dir)
        dir=$2
        shift 2
        ;;
    --configure-only)
        configure_only=1
        shift
        ;;
    -D*)
        options+=("$1")
        shift
        ;;
    *)
        targets+=("$1")
        shift
        ;;
    esac
done

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
[ "$configure_only" -eq 1 ] && exit 0
if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" --target "${targets[@]}"
else
    cmake --build "$dir"
fi
