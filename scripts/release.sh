#!/usr/bin/env bash
# Builds the release package and shows what the plug-in draws: installs what
# is needed, builds the Windows plug-in and the native preview, makes
# dist/Tallowmark-<version>.zip and runs the preview with its defaults.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset native >/dev/null
cmake --build --preset native --target tallowmark_preview

zip=$(bash scripts/package.sh build/windows dist)
./build/native/tools/tallowmark_preview --output dist/tallowmark-preview.png

echo
echo "release package: $zip"
echo "preview image:   $PWD/dist/tallowmark-preview.png"
