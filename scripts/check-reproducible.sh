#!/usr/bin/env bash
# Builds the release twice from the last commit, in two fresh clones at
# different paths, and checks that the plug-in, the zip and SHA256SUMS come
# out byte for byte the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$root/scripts/fetch-tinyxml2-source.sh" >/dev/null
build() {
    local clone=$1
    git clone -q --shared "$root" "$clone"
    # The page's build tools at the versions the lock file pins, as a fresh
    # checkout gets them (from npm's cache when it holds them).
    (cd "$clone/setup_page/web" && npm ci --prefer-offline --no-audit --no-fund >/dev/null) ||
        { echo "FAIL: the page's build tools did not install in $clone"; return 1; }
    cmake -S "$clone" -B "$clone/build/windows" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$clone/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DTALLOWMARK_TINYXML2_SOURCE_DIR="$root/build/third_party/tinyxml2" >/dev/null
    cmake --build "$clone/build/windows" --target release_zip >"$clone.log" 2>&1 ||
        { tail -n 40 "$clone.log"; echo "FAIL: the release did not build in $clone"; return 1; }
}
build "$work/first"
build "$work/second clone, elsewhere"

status=0
for file in Tallowmark.asi release/SHA256SUMS "release/$(cd "$work/first/build/windows/release" && ls Tallowmark-*.zip)"; do
    if cmp "$work/first/build/windows/$file" "$work/second clone, elsewhere/build/windows/$file"; then
        echo "reproducible: $file ($(stat -c %s "$work/first/build/windows/$file") bytes)"
    else
        echo "FAIL: $file differs between two builds of $(git -C "$root" rev-parse --short HEAD)"
        status=1
    fi
done
exit "$status"
