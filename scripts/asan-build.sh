#!/usr/bin/env bash
# Configures and builds build-asan/: everything (the program, the tests and the fuzz targets) with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer. Shared by sanitize.sh and fuzz.sh.
# Usage: scripts/asan-build.sh [--tests | targets...]   (--tests: every test program)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-14 libclang-rt-14-dev >/dev/null
# -O1 keeps the sanitizers' reports readable and the build quick.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DWW_SANITIZE=ON -DWW_FUZZ=ON >/dev/null
if [ "${1:-}" = --tests ]; then
    mapfile -t tests < <(ninja -C build-asan -t targets all | sed -n 's/^\(tst_[a-z0-9_]*\): .*/\1/p' | sort -u)
    cmake --build build-asan --target "${tests[@]}"
elif [ $# -gt 0 ]; then
    cmake --build build-asan --target "$@"
else
    cmake --build build-asan
fi
