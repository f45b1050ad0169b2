#!/usr/bin/env bash
# Builds the release game and packs it as build/stairfall_VERSION_ARCH.deb (installs to /usr).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
(cd build && cpack -G DEB -B "$PWD" >/dev/null)
rm -rf build/_CPack_Packages
ls build/stairfall_*.deb
