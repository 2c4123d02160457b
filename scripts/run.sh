#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/root/V700/mv8273 ]; then
  exec build/root/V700/mv8273 "$@"
else
  exec build/root/V700/mv8273-cli --help
fi
