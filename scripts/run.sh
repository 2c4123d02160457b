#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build tree.
# Run it as root or as a user: packages are installed through sudo only when not
# root (scripts/deps.sh). Without a display it shows the command-line tool's help.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/root/V700/mv8273 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/root/V700/mv8273 "$@"
else
  [ -x build/root/V700/mv8273 ] && echo "No display: the desktop program is build/root/V700/mv8273; here is the command-line tool."
  exec build/root/V700/mv8273-cli --help
fi
