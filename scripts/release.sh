#!/usr/bin/env bash
# Builds the release package and shows what the plug-in draws: installs what
# is needed, builds the Windows plug-in and its package (staged by the
# build's install rules, zipped reproducibly), copies them to dist/ with
# SHA256SUMS, and runs the preview in the simulated game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset windows >/dev/null
cmake --build --preset windows --target release_zip >/dev/null
mkdir -p dist
rm -rf dist/Tallowmark dist/Tallowmark-*.zip dist/SHA256SUMS
cp -a build/windows/release/. dist/
zip=$(ls dist/Tallowmark-*.zip)

cmake --preset native >/dev/null
cmake --build --preset native --target tallowmark_preview
./build/native/tools/tallowmark_preview --output dist/tallowmark-preview.png

echo
echo "release package: $PWD/$zip ($(cd dist && sha256sum --check --quiet SHA256SUMS && echo "SHA256SUMS ok"))"
echo "staged files:    $PWD/dist/Tallowmark/"
echo "preview image:   $PWD/dist/tallowmark-preview.png"
