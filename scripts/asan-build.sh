#!/usr/bin/env bash
# Configures and builds build-asan/: the program, the tests and the fuzz targets with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer. Shared by sanitize.sh and fuzz.sh.
# Usage: scripts/asan-build.sh [targets...]   (ww_tests: every test program; none: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with sanitizers
# -O1 keeps the sanitizers' reports readable and the build quick; line tables are all the reports
# need to name a file and line, at half the size of full debug information; LLVM's linker links
# the many test programs in about half the time of the system's.
lld=-fuse-ld=lld
scripts/build.sh --dir build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS=$lld -DCMAKE_SHARED_LINKER_FLAGS=$lld -DCMAKE_MODULE_LINKER_FLAGS=$lld \
    -DWW_SANITIZE=ON -DWW_FUZZ=ON "$@"
