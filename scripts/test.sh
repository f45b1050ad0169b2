#!/usr/bin/env bash
# Installs what is missing, builds the release game and the sanitized test build, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSTAIRFALL_SANITIZE=ON
# The same with clang, whose undefined-behaviour checks add float-to-integer overflow.
scripts/build.sh build-clang -DCMAKE_BUILD_TYPE=Debug -DSTAIRFALL_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The release tests once, all in one process (see Tests/CMakeLists.txt).
ctest --test-dir build --output-on-failure -R '^AllTestsInOneProcess$'
ctest --test-dir build-asan --output-on-failure -j "$jobs"
# The kill soak exercises the store, not the compiler: once is enough.
ctest --test-dir build-clang --output-on-failure -j "$jobs" -E '^KillSoak$'
