#!/usr/bin/env bash
# Installs what is missing, builds, runs every test; then the same tests again
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer; then a short
# run of every fuzz harness. Run it as root or as a user: packages are installed
# through sudo only when not root (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
# Every fuzz harness for a few seconds on its seeds (clang, libFuzzer, the
# sanitizers; core only, in build-fuzz/). Long campaigns: scripts/fuzz.sh --runs N.
./scripts/fuzz.sh --smoke
echo "All tests passed."
