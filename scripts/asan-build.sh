#!/usr/bin/env bash
# Configures and builds build-asan/: everything (the program, the tests and the fuzz targets) with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer. Shared by sanitize.sh and fuzz.sh.
# Usage: scripts/asan-build.sh [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-14 libclang-rt-14-dev >/dev/null
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DWW_SANITIZE=ON -DWW_FUZZ=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build-asan --target "$@"
else
    cmake --build build-asan
fi
