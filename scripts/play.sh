#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
exec build/stairfall "$@"
