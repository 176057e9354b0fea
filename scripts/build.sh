#!/usr/bin/env bash
# Configures and builds Weighwise with Ninja: into build/ as a Release build unless told otherwise
# (a -D option given overrides the same one here).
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

# A Release build at -O2, the level Debian builds its packages with (CMake's own Release is -O3,
# a longer build), linked by LLVM's linker, which links the many test programs in about half the
# time of the system's.
lld=-fuse-ld=lld
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS=$lld -DCMAKE_SHARED_LINKER_FLAGS=$lld -DCMAKE_MODULE_LINKER_FLAGS=$lld \
    "${options[@]}" >/dev/null
[ "$configure_only" -eq 1 ] && exit 0
if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" --target "${targets[@]}"
else
    cmake --build "$dir"
fi
