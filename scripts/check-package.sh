#!/usr/bin/env bash
# Checks the release zip that the Windows build made: exactly what a player
# installs, flat, under the right names, with the plug-in stripped and
# importing only what the host and Windows offer, and SHA256SUMS matching.
# Usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP VERSION
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP VERSION}
objdump=${2:?usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP VERSION}
version=${3:?usage: check-package.sh WINDOWS_BUILD_DIR OBJDUMP VERSION}
release=$build/release
zip=$release/Tallowmark-$version.zip
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
(cd "$release" && sha256sum --check --quiet SHA256SUMS) || { echo "FAIL: SHA256SUMS does not match"; exit 1; }

expected=$(printf '%s\n' INSTALL.txt THIRD-PARTY-NOTICES.txt Tallowmark-setup.html Tallowmark.asi Tallowmark.xml \
    battery_textures/battery-{05,10,20,30,40,50,60,70,80,90,100}.png)
actual=$(unzip -Z1 "$zip")
if [ "$expected" != "$actual" ]; then
    echo "FAIL: package contents or their order differ:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
unzip -q "$zip" -d "$out/unpacked"
if "$objdump" -h "$out/unpacked/Tallowmark.asi" | grep -q '\.debug'; then
    echo "FAIL: Tallowmark.asi carries debug sections"; exit 1
fi
bash "$root/scripts/check-imports.sh" "$objdump" "$out/unpacked/Tallowmark.asi"
for file in Tallowmark.xml INSTALL.txt THIRD-PARTY-NOTICES.txt battery_textures/battery-{05,10,20,30,40,50,60,70,80,90,100}.png; do
    cmp "$root/release/$file" "$out/unpacked/$file"
done
# The setup page works offline: it names no address to load anything from.
if grep -Eq '(src|href)="(https?:)?//' "$out/unpacked/Tallowmark-setup.html"; then
    echo "FAIL: Tallowmark-setup.html loads something from outside"; exit 1
fi
page_size=$(stat -c %s "$out/unpacked/Tallowmark-setup.html")
[ "$page_size" -le 400000 ] || { echo "FAIL: Tallowmark-setup.html is $page_size bytes"; exit 1; }
echo "package $(basename "$zip"): ok ($(stat -c %s "$out/unpacked/Tallowmark.asi")-byte plug-in)"
