#!/usr/bin/env bash
# Checks the release zip that the Windows build made: exactly what a player
# installs, flat, under the right names and in the order of the build's list
# of release files, with the plug-in stripped and importing only what the
# host and Windows offer, every file of release/ shipped as committed, and
# SHA256SUMS matching.
# Usage: check-package.sh WINDOWS_BUILD_DIR RELEASE_FILE_LIST OBJDUMP VERSION
set -euo pipefail
usage="usage: check-package.sh WINDOWS_BUILD_DIR RELEASE_FILE_LIST OBJDUMP VERSION"
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?$usage}
list=${2:?$usage}
objdump=${3:?$usage}
version=${4:?$usage}
release=$build/release
zip=$release/Tallowmark-$version.zip
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

[ -s "$list" ] || { echo "FAIL: no list of release files in $list"; exit 1; }
[ -f "$zip" ] || { echo "FAIL: no $zip"; exit 1; }
(cd "$release" && sha256sum --check --quiet SHA256SUMS) || { echo "FAIL: SHA256SUMS does not match"; exit 1; }

expected=$(cat "$list")
actual=$(unzip -Z1 "$zip")
if [ "$expected" != "$actual" ]; then
    echo "FAIL: package contents or their order differ:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
# The build makes the plug-in and the setup page; everything else a player
# gets is committed in release/, and all of it ships.
for file in Tallowmark.asi Tallowmark-setup.html; do
    grep -qxF "$file" <<<"$expected" || { echo "FAIL: the package has no $file"; exit 1; }
done
committed=$(cd "$root/release" && find . -type f -printf '%P\n' | sort)
shipped=$(grep -vxF -e Tallowmark.asi -e Tallowmark-setup.html <<<"$expected" | sort)
if [ "$committed" != "$shipped" ]; then
    echo "FAIL: the package and release/ hold different files:"
    diff <(echo "$committed") <(echo "$shipped") || true
    exit 1
fi
unzip -q "$zip" -d "$out/unpacked"
if "$objdump" -h "$out/unpacked/Tallowmark.asi" | grep -q '\.debug'; then
    echo "FAIL: Tallowmark.asi carries debug sections"; exit 1
fi
bash "$root/scripts/build/check-imports.sh" "$objdump" "$root/host/ScriptHookV.def" "$out/unpacked/Tallowmark.asi"
while IFS= read -r file; do
    cmp "$root/release/$file" "$out/unpacked/$file"
done <<<"$shipped"
# The setup page works offline: it names no address to load anything from.
if grep -Eq '(src|href)="(https?:)?//' "$out/unpacked/Tallowmark-setup.html"; then
    echo "FAIL: Tallowmark-setup.html loads something from outside"; exit 1
fi
# The page's size cap, from the build (TALLOWMARK_PAGE_SIZE_LIMIT in CMakeLists.txt).
page_limit=${TALLOWMARK_PAGE_SIZE_LIMIT:?"the page's size cap is not set (TALLOWMARK_PAGE_SIZE_LIMIT)"}
page_size=$(stat -c %s "$out/unpacked/Tallowmark-setup.html")
[ "$page_size" -le "$page_limit" ] || {
    echo "FAIL: Tallowmark-setup.html is $page_size bytes, over the cap of $page_limit"; exit 1; }
echo "package $(basename "$zip"): ok ($(stat -c %s "$out/unpacked/Tallowmark.asi")-byte plug-in)"
