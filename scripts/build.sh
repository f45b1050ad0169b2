#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja -DSTAIRFALL_WERROR=ON "$@" >/dev/null
ninja -C "$dir" --quiet 2>&1 | grep -v '^ninja: no work to do' || true
ninja -C "$dir" --quiet >/dev/null  # fails the script when the build is broken
