#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja -DSTAIRFALL_WERROR=ON "$@" >/dev/null
# STAIRFALL_JOBS caps ninja's parallel jobs on a machine shared with other builds.
jobs=(${STAIRFALL_JOBS:+-j "$STAIRFALL_JOBS"})
ninja -C "$dir" "${jobs[@]}" --quiet 2>&1 | grep -v '^ninja: no work to do' || true
ninja -C "$dir" "${jobs[@]}" --quiet >/dev/null  # fails the script when the build is broken
