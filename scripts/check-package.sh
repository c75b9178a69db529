#!/usr/bin/env bash
# Builds the release package into a temporary folder and checks that the zip
# holds exactly what a player installs, under the right names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: check-package.sh WINDOWS_BUILD_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

zip=$(bash "$root/scripts/package.sh" "$build" "$out")
version=$(cat "$build/VERSION")
[ "$(basename "$zip")" = "Tallowmark-$version.zip" ] || { echo "FAIL: zip named $(basename "$zip")"; exit 1; }

expected=$(printf '%s\n' INSTALL.txt Tallowmark.asi Tallowmark.xml \
    battery_textures/battery-{05,10,20,30,40,50,60,70,80,90,100}.png | LC_ALL=C sort)
actual=$(unzip -Z1 "$zip" | LC_ALL=C sort)
if [ "$expected" != "$actual" ]; then
    echo "FAIL: package contents differ:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
# The packaged plug-in is stripped and still imports what the host offers.
unzip -q "$zip" -d "$out/unpacked"
if x86_64-w64-mingw32-objdump -h "$out/unpacked/Tallowmark.asi" | grep -q '\.debug'; then
    echo "FAIL: Tallowmark.asi carries debug sections"; exit 1
fi
bash "$root/scripts/check-imports.sh" "$out/unpacked/Tallowmark.asi"
cmp "$out/unpacked/Tallowmark.xml" "$root/release/Tallowmark.xml"
echo "package $(basename "$zip"): ok"
