#!/usr/bin/env bash
# Installs a build tree into a fresh prefix and checks the install a player would get:
# check-install.sh BUILD_DIR. The game runs from another folder; the launcher files validate.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.stairfall.Stairfall

fail() { echo "check-install: $*" >&2; exit 1; }

for size in 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $size px icon at $icon"
done
[ -f "$prefix/share/stairfall/Json/scene.json" ] || fail "no resources in $prefix/share/stairfall"
[ ! -e "$prefix/share/stairfall/generated.stamp" ] || fail "the build's stamp file was installed"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml"
gzip -t "$prefix/share/man/man6/stairfall.6.gz"
zcat "$prefix/share/man/man6/stairfall.6.gz" | grep -q '^\.B \\-\\-version' || fail "the manual page lists no --version"

# From a folder far from both the build and the prefix, with a data folder of its own.
mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
version=$("$prefix/bin/stairfall" --version | head -n 1)
[[ "$version" =~ ^stairfall\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
XDG_DATA_HOME=$work/data "$prefix/bin/stairfall" --headless --frames 60 2>"$work/log" || { cat "$work/log"; fail "the installed game did not run"; }
grep -q "ran 60 headless frames" "$work/log" || { cat "$work/log"; fail "the installed game ran no frames"; }
[ -f "$work/data/stairfall/prefs.db" ] || fail "the game kept no progress in the player's data folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the working folder: $(ls -A "$work/elsewhere")"
echo "check-install: $version installed and ran from $prefix"
