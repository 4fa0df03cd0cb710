#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan-ubsan/, or the
# folder given as $QV_BUILD_DIR) and runs every test there; any report fails the test that
# caused it. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QV_BUILD_DIR:-build-asan-ubsan}
bash scripts/setup.sh
# -O1 keeps the instrumented build and its run quick; the benchmarks are not run here.
QV_BUILD_DIR=$build_dir bash scripts/build.sh -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" "$@"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 900
