#!/usr/bin/env bash
# Builds Weighwise with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs every test there. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what the tests need: the test programs (the fuzz targets come with fuzz.sh).
scripts/asan-build.sh ww_tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
