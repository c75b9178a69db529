#!/usr/bin/env bash
# Regenerates the battery images and compares them byte for byte with the
# committed ones, so that the art and its program never drift apart.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:?usage: check-battery-images.sh MAKE_BATTERY_IMAGES}
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$program" "$fresh"
diff -r "$fresh" "$root/release/battery_textures"
echo "battery images: identical to the program's output"
