#!/usr/bin/env bash
# Makes the release zip with CPack into a temporary folder and checks that it
# holds exactly what a player installs, flat, under the right names, with the
# plug-in stripped and importing only what the host and Windows offer.
# Usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP}
objdump=${2:?usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out/package" >/dev/null)
zips=("$out"/package/*.zip)
[ ${#zips[@]} -eq 1 ] || { echo "FAIL: expected one zip, got ${zips[*]}"; exit 1; }
zip=${zips[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(basename "$zip")" = "Tallowmark-$version.zip" ] || { echo "FAIL: zip named $(basename "$zip")"; exit 1; }

expected=$(printf '%s\n' INSTALL.txt Tallowmark.asi Tallowmark.xml \
    battery_textures/battery-{05,10,20,30,40,50,60,70,80,90,100}.png | LC_ALL=C sort)
actual=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
if [ "$expected" != "$actual" ]; then
    echo "FAIL: package contents differ:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
unzip -q "$zip" -d "$out/unpacked"
if "$objdump" -h "$out/unpacked/Tallowmark.asi" | grep -q '\.debug'; then
    echo "FAIL: Tallowmark.asi carries debug sections"; exit 1
fi
bash "$root/scripts/check-imports.sh" "$objdump" "$out/unpacked/Tallowmark.asi"
cmp "$out/unpacked/Tallowmark.xml" "$root/release/Tallowmark.xml"
for image in "$root"/release/battery_textures/*.png; do
    cmp "$image" "$out/unpacked/battery_textures/$(basename "$image")"
done
echo "package $(basename "$zip"): ok"
