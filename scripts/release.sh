#!/usr/bin/env bash
# Builds the release package and shows what the plug-in draws: installs what
# is needed, builds the Windows plug-in, stages what a player installs in
# dist/Tallowmark/ (the build's install rules), zips it with CPack as
# dist/Tallowmark-<version>.zip, and runs the preview in the simulated game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset windows >/dev/null
cmake --build --preset windows --target Tallowmark
rm -rf dist/Tallowmark
cmake --install build/windows --prefix dist/Tallowmark --strip >/dev/null
rm -rf build/windows/package
cpack --config build/windows/CPackConfig.cmake -B build/windows/package >/dev/null
zip=$(ls build/windows/package/Tallowmark-*.zip)
cp "$zip" dist/

cmake --preset native >/dev/null
cmake --build --preset native --target tallowmark_preview
./build/native/tools/tallowmark_preview --output dist/tallowmark-preview.png

echo
echo "release package: $PWD/dist/$(basename "$zip")"
echo "staged files:    $PWD/dist/Tallowmark/"
echo "preview image:   $PWD/dist/tallowmark-preview.png"
