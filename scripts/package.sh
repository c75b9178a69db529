#!/usr/bin/env bash
# Stages exactly what a player installs and zips it:
#   dist/Tallowmark/{Tallowmark.asi, battery_textures/, Tallowmark.xml, INSTALL.txt}
#   dist/Tallowmark-<version>.zip
# Usage: package.sh [WINDOWS_BUILD_DIR [OUTPUT_DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
out=${2:-$root/dist}
mkdir -p "$out"
out=$(cd "$out" && pwd)

version=$(cat "$build/VERSION")
asi="$build/Tallowmark.asi"
[ -f "$asi" ] || { echo "package: $asi not found; build the windows preset first" >&2; exit 1; }

stage="$out/Tallowmark"
rm -rf "$stage" "$out/Tallowmark-$version.zip"
mkdir -p "$stage/battery_textures"

x86_64-w64-mingw32-strip --strip-all -o "$stage/Tallowmark.asi" "$asi"
for percent in 05 10 20 30 40 50 60 70 80 90 100; do
    cp "$root/release/battery_textures/battery-$percent.png" "$stage/battery_textures/"
done
cp "$root/release/Tallowmark.xml" "$root/release/INSTALL.txt" "$stage/"

# Fixed times and order, so the same inputs give the same zip.
find "$stage" -exec touch -h -d '2000-01-01 00:00:00' {} +
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | zip -X -q -D "$out/Tallowmark-$version.zip" -@)
echo "$out/Tallowmark-$version.zip"
